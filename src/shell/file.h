// Files: whole-file and block operations that open, act and close in one call,
// with the media fall-back to the disc folder and to "555/". Names may use '\'
// and any case; they resolve case-insensitively below the current directory,
// which is the start directory between calls.
#pragma once
#include <cstddef>
#include <cstdint>

extern char file_start_dir[260];
extern char file_saved_ext[4];
extern char file_list_names[100][65];
extern int32_t file_list_count;

// The folder below the start directory that stands in for the root of the disc.
inline constexpr const char* FILE_DISC_FOLDER = "cd";

// Records the current directory as the start directory.
void file_remember_start_dir();

// Maps a program name ('\' separators, any case) to an existing path below
// the current directory, or to the plain '/' form when nothing matches.
// Returns 1 when the resolved path exists. out holds at least out_size bytes.
int file_resolve(const char* name, char* out, size_t out_size);

int file_read_whole(const char* name, void* buffer, size_t buffer_size);
int32_t file_size(const char* name);
int file_write_whole(const char* name, const void* data, size_t length);
int32_t file_write_at(const char* name, const void* data, size_t length, int32_t offset);
int32_t file_append(const char* name, const void* data, size_t length);
int file_exists(const char* name);
int file_exists_or_cd(const char* name);
int32_t file_read_at(const char* name, void* buffer, size_t max, int32_t offset);
// Reads rows windows of row_bytes out of a picture file_width 16-bit pixels wide.
int32_t file_read_rows(const char* name, void* buffer, int32_t row_bytes, int32_t rows,
                       int32_t offset, int32_t file_width);
void file_list(const char* pattern);
int file_dir_restore();
int file_cd_root(const char* name);
int file_is_media(const char* name);
// A read-only descriptor of name below the current directory, else in the
// disc folder (valid after the directory is restored); -1 when neither has it.
int file_open_media(const char* name);
// The extension operations take the extension from the name's last '.'.
void file_name_cut_ext(char* name);
void file_name_add_ext(char* name, size_t size);
void file_name_set_ext(char* name, const char* ext);
// Ends the name before a trailing "." + ext (in any case): 1, or 0 when it has none.
int file_name_cut_this_ext(char* name, const char* ext);
// The name with "." + ext in place of a trailing "." + ext, or added after
// the whole name; 0 (the name without that extension) when size cannot hold it.
int file_name_put_ext(char* name, size_t size, const char* ext);

// Writes through a temporary file in the same folder and renames it over the
// target, so a failed write never destroys the previous file. 1 on success.
int file_write_replace(const char* name, const void* data, size_t length);
