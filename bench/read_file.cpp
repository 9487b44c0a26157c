// The yardstick of the memory figures: a plain read of a file into one
// string, printing its size. Its peak resident memory is what holding the
// file's bytes costs.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_read_file FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::printf("%zu\n", bytes.size());
    return in.bad() ? 1 : 0;
}
