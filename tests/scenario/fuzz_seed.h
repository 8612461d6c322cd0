// Files that the tests leave in <build>/fuzz-seeds/<target>/ as the starting corpus
// of the fuzz targets (tools/fuzz/run picks them up).
#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

inline void fuzz_seed_write(const char* target, const std::string& name, const void* data,
                            size_t size) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(ZV_BINARY_DIR) / "fuzz-seeds" / target;
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / name, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}
