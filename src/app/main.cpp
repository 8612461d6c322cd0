// zvmap takes no arguments and reads no environment variables: everything it
// needs is in its start directory.
#include "app/startup.h"

int main() { return app_main(); }
