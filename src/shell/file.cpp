/*
 * Turns program-style names into real paths and does the file work on them through POSIX
 * descriptors. Reads by offset fall back in steps: the name itself, then its fallback_path form,
 * then that form below the disc folder. The last step changes the process's current directory, on
 * which every relative name depends, so the callers of file_cd_root here go back with
 * file_dir_restore; file_remember_start_dir must have run before that. The extension helpers share
 * file_saved_ext, which the media test overwrites too.
 */
#include "shell/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "shell/bytes.h"
#include "shell/log.h"

char file_start_dir[260];
// Three characters and a terminator, read by file_name_add_ext. A file_read_at that reaches its
// disc step replaces it through file_is_media, so do not put such a read between setting and
// adding an extension.
char file_saved_ext[4];
char file_list_names[100][65];
int32_t file_list_count;

namespace {

// Finds the entry of dir whose name equals want ignoring case.
int match_entry(const char* dir, const char* want, char* found, size_t found_size) {
    DIR* d = opendir(dir[0] ? dir : ".");
    if (!d) return 0;
    int ok = 0;
    while (struct dirent* e = readdir(d)) {
        // A name too long for found is passed over, not cut. Among names that differ only in case,
        // the first one readdir returns wins.
        if (strcasecmp(e->d_name, want) == 0 && std::strlen(e->d_name) < found_size) {
            std::strcpy(found, e->d_name);
            ok = 1;
            break;
        }
    }
    closedir(d);
    return ok;
}

int open_read(const char* name) {
    char path[512];
    file_resolve(name, path, sizeof path);
    return open(path, O_RDONLY);
}

// An existing file is opened under its real spelling, so writing "city.map" where "City.map"
// exists does not create a second file.
int open_write(const char* name, int flags) {
    char path[512];
    file_resolve(name, path, sizeof path);
    return open(path, O_WRONLY | O_CREAT | flags, 0666);
}

// Reads until n bytes or the end; returns the count.
int32_t read_full(int fd, void* buffer, size_t n) {
    size_t got = 0;
    while (got < n) {
        // read may return less than asked, so the loop continues from what has arrived. An error
        // ends it just as the end of the file does; the count tells how much of the buffer was
        // filled.
        ssize_t r = read(fd, static_cast<char*>(buffer) + got, n - got);
        if (r <= 0) break;
        got += size_t(r);
    }
    return int32_t(got);
}

// Returns 0 as soon as one write fails, though part of the data may already be in the file.
int write_full(int fd, const void* data, size_t n) {
    size_t put = 0;
    while (put < n) {
        ssize_t w = write(fd, static_cast<const char*>(data) + put, n - put);
        if (w <= 0) return 0;
        put += size_t(w);
    }
    return 1;
}

int32_t read_at_once(const char* name, void* buffer, size_t max, int32_t offset) {
    if (offset < 0) return 0;
    int fd = open_read(name);
    if (fd < 0) return 0;
    int32_t got = 0;
    if (lseek(fd, offset, SEEK_SET) == offset) got = read_full(fd, buffer, max);
    close(fd);
    return got;
}

int32_t read_rows_once(const char* name, void* buffer, int32_t row_bytes, int32_t rows,
                       int32_t offset, int32_t file_width) {
    if (offset < 0 || row_bytes < 0 || rows < 0) return 0;
    int fd = open_read(name);
    if (fd < 0) return 0;
    int32_t total = 0;
    if (lseek(fd, offset, SEEK_SET) == offset) {
        // Bytes from the end of one row of the window to the start of the next: a picture 640
        // pixels wide and rows of 200 bytes give 1280 - 200 = 1080.
        int32_t skip = file_width * 2 - row_bytes;
        for (int32_t r = 0; r < rows; r++) {
            total += read_full(fd, static_cast<char*>(buffer) + size_t(r) * size_t(row_bytes),
                               size_t(row_bytes));
            if (skip > 0 && lseek(fd, skip, SEEK_CUR) < 0) break;
        }
    }
    close(fd);
    return total;
}

// The path of the second and third attempts: "555\" before pixel files.
// 0 when it does not fit, so a cut name can never open another file.
int fallback_path(const char* name, char* out, size_t size) {
    // "land.555" becomes "555\land.555"; other names are copied unchanged, so attempt two repeats
    // attempt one.
    const char* dot = std::strchr(name, '.');
    int n = dot && strncasecmp(dot + 1, "555", 3) == 0 ? std::snprintf(out, size, "555\\%s", name)
                                                        : std::snprintf(out, size, "%s", name);
    return n >= 0 && size_t(n) < size;
}

}  // namespace

void file_remember_start_dir() {
    if (!getcwd(file_start_dir, sizeof file_start_dir)) file_start_dir[0] = 0;
}

int file_resolve(const char* name, char* out, size_t out_size) {
    if (out_size == 0) return 0;
    out[0] = 0;
    if (!name) return 0;
    char plain[512];
    size_t n = 0;
    for (; name[n] && n + 1 < sizeof plain; n++) plain[n] = name[n] == '\\' ? '/' : name[n];
    plain[n] = 0;
    std::snprintf(out, out_size, "%s", plain);
    struct stat st;
    // The exact spelling is tried first and spares the directory walk. out already holds the plain
    // form and keeps it if the walk runs out of room.
    if (stat(plain, &st) == 0) return 1;
    // Walk the components, matching each ignoring case.
    char built[512] = "";
    size_t built_len = 0;
    if (plain[0] == '/') { built[0] = '/'; built[1] = 0; built_len = 1; }
    char* save = nullptr;
    for (char* part = strtok_r(plain, "/", &save); part; part = strtok_r(nullptr, "/", &save)) {
        char found[256];
        const char* use = part;
        // A component without a match keeps the caller's spelling, so a file yet to be created
        // still lands in its real folder: "Maps\New.map" with a folder "maps" gives "maps/New.map"
        // and result 0.
        if (std::strcmp(part, ".") && std::strcmp(part, "..") &&
            match_entry(built, part, found, sizeof found))
            use = found;
        int w = std::snprintf(built + built_len, sizeof built - built_len, "%s%s",
                              built_len && built[built_len - 1] != '/' ? "/" : "", use);
        if (w < 0 || size_t(w) >= sizeof built - built_len) return 0;
        built_len += size_t(w);
    }
    std::snprintf(out, out_size, "%s", built);
    return stat(built, &st) == 0;
}

// 1 means that the file could be opened. A shorter file leaves the rest of the buffer as it was.
int file_read_whole(const char* name, void* buffer, size_t buffer_size) {
    int fd = open_read(name);
    if (fd < 0) return 0;
    read_full(fd, buffer, buffer_size);
    close(fd);
    return 1;
}

// 0 stands for a missing file as well as an empty one; sizes beyond 32 bits are held at
// 0x7FFFFFFF.
int32_t file_size(const char* name) {
    int fd = open_read(name);
    if (fd < 0) return 0;
    off_t end = lseek(fd, 0, SEEK_END);
    close(fd);
    return end > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(end < 0 ? 0 : end);
}

// Truncates the target before writing, so a failed write loses the old contents;
// file_write_replace keeps them.
int file_write_whole(const char* name, const void* data, size_t length) {
    int fd = open_write(name, O_TRUNC);
    if (fd < 0) return 0;
    int ok = write_full(fd, data, length);
    close(fd);
    return ok;
}

// Opens without O_TRUNC, so bytes outside the written range stay. A missing file is created.
int32_t file_write_at(const char* name, const void* data, size_t length, int32_t offset) {
    if (offset < 0) return 0;
    int fd = open_write(name, 0);
    if (fd < 0) return 0;
    int32_t put = 0;
    if (lseek(fd, offset, SEEK_SET) == offset && write_full(fd, data, length)) put = int32_t(length);
    close(fd);
    return put;
}

int32_t file_append(const char* name, const void* data, size_t length) {
    int fd = open_write(name, O_APPEND);
    if (fd < 0) return 0;
    int32_t put = write_full(fd, data, length) ? int32_t(length) : 0;
    close(fd);
    return put;
}

namespace {
// The temporary sits beside its target under a fixed hidden name, so a save killed
// half-way leaves at most one stray file that the next save of that name reuses, and
// the file lists (which match extensions) never show it.
int temp_path_for(const char* path, char* temp, size_t size) {
    // For "maps/a.map" dir_len is 5 and the result is "maps/.a.map.tmp". Staying in the same
    // folder keeps both names on one file system, which rename requires.
    const char* slash = std::strrchr(path, '/');
    int dir_len = slash ? int(slash - path + 1) : 0;
    int n = std::snprintf(temp, size, "%.*s.%s.tmp", dir_len, path, path + dir_len);
    return n > 0 && size_t(n) < size;
}

// A target that exists but may not be written is kept: replacing it by rename would
// bypass the user's read-only mark (and root's access() says yes to everything).
int target_writable(const struct stat& st, const char* path) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && access(path, W_OK) == 0;
}
}  // namespace

int file_write_replace(const char* name, const void* data, size_t length) {
    char path[512];
    file_resolve(name, path, sizeof path);
    struct stat old;
    int had_old = stat(path, &old) == 0;
    if (had_old && (!S_ISREG(old.st_mode) || !target_writable(old, path))) {
        log_line("ERR:Cannot replace a file that may not be written ", path, 0);
        return 0;
    }
    char temp[540];
    if (!temp_path_for(path, temp, sizeof temp)) return 0;
    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return 0;
    int ok = write_full(fd, data, length);
    // The replacement keeps the mode the user gave the old file.
    if (ok && had_old && fchmod(fd, old.st_mode & 07777) != 0) ok = 0;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file. fsync and close can be the first to report a write error, so either one
    // failing fails the save.
    if (fsync(fd) != 0) ok = 0;
    if (close(fd) != 0) ok = 0;
    if (ok && rename(temp, path) != 0) ok = 0;
    if (!ok) unlink(temp);
    return ok;
}

int file_exists(const char* name) {
    file_dir_restore();
    int fd = open_read(name);
    if (fd < 0) return 0;
    close(fd);
    return 1;
}

int file_exists_or_cd(const char* name) {
    int fd = open_read(name);
    if (fd >= 0) { close(fd); return 1; }
    // The result is not needed: for a name that is not media, the second open simply repeats the
    // first. The directory is restored before the outcome is tested, so both outcomes leave it the
    // same.
    file_cd_root(name);
    fd = open_read(name);
    file_dir_restore();
    if (fd < 0) return 0;
    close(fd);
    return 1;
}

int32_t file_read_at(const char* name, void* buffer, size_t max, int32_t offset) {
    int32_t got = read_at_once(name, buffer, max, offset);
    // No directory has changed yet, so nothing needs restoring. Zero bytes count as failure, which
    // sends a read at the end of the file through the fallbacks too.
    if (got > 0) return got;
    char path[65];
    if (fallback_path(name, path, sizeof path)) {
        got = read_at_once(path, buffer, max, offset);
        // Only media names move to the disc; others would just repeat attempt two.
        if (got <= 0 && file_cd_root(path)) got = read_at_once(path, buffer, max, offset);
    }
    file_dir_restore();
    return got;
}

int32_t file_read_rows(const char* name, void* buffer, int32_t row_bytes, int32_t rows,
                       int32_t offset, int32_t file_width) {
    int32_t got = read_rows_once(name, buffer, row_bytes, rows, offset, file_width);
    if (got > 0) return got;
    char path[65];
    if (fallback_path(name, path, sizeof path)) {
        got = read_rows_once(path, buffer, row_bytes, rows, offset, file_width);
        if (got <= 0 && file_cd_root(path)) got = read_rows_once(path, buffer, row_bytes, rows, offset, file_width);
    }
    file_dir_restore();
    return got;
}

namespace {
// '*' and '?' against a name, ignoring case.
int pattern_match(const char* p, const char* s) {
    if (!*p) return !*s;
    // The star either matches nothing and the pattern moves on, or takes one character and stays.
    // For "*.map" and "City.MAP" it takes "City" and the rest matches.
    if (*p == '*') return pattern_match(p + 1, s) || (*s && pattern_match(p, s + 1));
    if (!*s) return 0;
    if (*p != '?' && std::tolower((unsigned char)*p) != std::tolower((unsigned char)*s)) return 0;
    return pattern_match(p + 1, s + 1);
}
}  // namespace

namespace {
// Equal names give false both ways round, so the sort in file_list stops swapping them and ends.
bool list_name_before(const char* a, const char* b) {
    for (int i = 0; i < 34; i++) {
        int ca = std::tolower((unsigned char)a[i]), cb = std::tolower((unsigned char)b[i]);
        if (ca != cb) return ca < cb;
        if (!a[i]) break;
    }
    return std::strncmp(a, b, 34) < 0;
}
}  // namespace

void file_list(const char* pattern) {
    for (auto& entry : file_list_names) entry[0] = 0;
    file_list_count = 0;
    DIR* d = opendir(".");
    if (!d) return;
    while (struct dirent* e = readdir(d)) {
        if (file_list_count >= 100) break;
        // Skipping a leading dot drops ".", ".." and the temporaries of file_write_replace. It
        // also means that cutting the extension never leaves an empty name, which the sort below
        // would take for the end of the list.
        if (e->d_name[0] == '.' || !pattern_match(pattern, e->d_name)) continue;
        char* entry = file_list_names[file_list_count];
        bytes_copy_string(entry, 35, e->d_name, sizeof e->d_name);
        file_name_cut_ext(entry);
        file_list_count++;
    }
    closedir(d);
    // Alphabetical without regard to case, as a user reads the names; names
    // that differ only in case keep a fixed order by their bytes.
    for (int swapped = 1; swapped;) {
        swapped = 0;
        for (int i = 0; i + 1 < 100 && file_list_names[i + 1][0]; i++) {
            if (list_name_before(file_list_names[i + 1], file_list_names[i])) {
                // 34 bytes move a whole name: file_list writes nothing but a terminating 0 to byte
                // 34.
                char tmp[34];
                std::memcpy(tmp, file_list_names[i], 34);
                std::memcpy(file_list_names[i], file_list_names[i + 1], 34);
                std::memcpy(file_list_names[i + 1], tmp, 34);
                swapped = 1;
            }
        }
    }
}

// Returns 0 on success and 1 on failure, the reverse of file_cd_root.
int file_dir_restore() {
    if (file_start_dir[0] && chdir(file_start_dir) == 0) return 0;
    char here[260];
    if (!getcwd(here, sizeof here)) here[0] = 0;
    log_line("ERR:CHD  not reserted is now", here, 0);
    return 1;
}

int file_is_media(const char* name) {
    const char* dot = std::strrchr(name, '.');
    if (!dot) return 0;
    // Stored before the test, so file_saved_ext changes even when the answer is 0; a name without
    // a dot leaves it alone.
    std::snprintf(file_saved_ext, sizeof file_saved_ext, "%s", dot + 1);
    for (char& c : file_saved_ext) c = char(std::toupper((unsigned char)c));
    return !std::strcmp(file_saved_ext, "WAV") || !std::strcmp(file_saved_ext, "SMK") ||
           !std::strcmp(file_saved_ext, "555");
}

// Moves the whole process into the disc folder; after a 1 the caller must call file_dir_restore.
// Building the path from the start directory makes it independent of the current one.
int file_cd_root(const char* name) {
    if (!file_is_media(name)) return 0;
    char disc[300];
    std::snprintf(disc, sizeof disc, "%s/%s", file_start_dir[0] ? file_start_dir : ".",
                  FILE_DISC_FOLDER);
    char resolved[300];
    file_resolve(disc, resolved, sizeof resolved);
    return chdir(resolved) == 0;
}

// Names keep their dots ("my.city.map" is the map "my.city"): the extension
// is what follows the last one.
void file_name_cut_ext(char* name) {
    if (char* dot = std::strrchr(name, '.')) *dot = 0;
}

int file_name_cut_this_ext(char* name, const char* ext) {
    const size_t n = std::strlen(name), e = std::strlen(ext);
    // The length test comes first so that n - e - 1 cannot fall below zero.
    if (n <= e || name[n - e - 1] != '.' || strcasecmp(name + n - e, ext) != 0) return 0;
    name[n - e - 1] = 0;
    return 1;
}

int file_name_put_ext(char* name, size_t size, const char* ext) {
    file_name_cut_this_ext(name, ext);
    const size_t n = std::strlen(name);
    // Counts the dot, and needs one byte more for the terminator: "my.city" with "map" makes 11
    // characters and takes a size of 12.
    if (n + 1 + std::strlen(ext) >= size) return 0;
    std::snprintf(file_saved_ext, sizeof file_saved_ext, "%.3s", ext);
    std::snprintf(name + n, size - n, ".%s", ext);
    return 1;
}

void file_name_add_ext(char* name, size_t size) {
    size_t len = std::strlen(name);
    // With no room left the size passed is 0 and snprintf writes nothing; otherwise a result that
    // is too long is cut to fit.
    std::snprintf(name + len, size > len ? size - len : 0, ".%s", file_saved_ext);
}

// Writes four bytes after the last dot, so the buffer must have that room: "a.c" set to "map"
// needs six bytes. A name without a dot stays unchanged, but the extension is still remembered for
// file_name_add_ext.
void file_name_set_ext(char* name, const char* ext) {
    std::snprintf(file_saved_ext, sizeof file_saved_ext, "%.3s", ext);
    char* dot = std::strrchr(name, '.');
    if (!dot) return;
    std::memcpy(dot + 1, file_saved_ext, 4);
}

int file_open_media(const char* name) {
    char path[512];
    if (file_resolve(name, path, sizeof path)) return open(path, O_RDONLY | O_CLOEXEC);
    int fd = -1;
    if (file_cd_root(name)) {
        // Resolved afresh because the name is now looked up below the disc folder. The open
        // descriptor does not depend on the current directory, so restoring it afterwards is fine;
        // the caller closes it.
        if (file_resolve(name, path, sizeof path)) fd = open(path, O_RDONLY | O_CLOEXEC);
        file_dir_restore();
    }
    return fd;
}
