// The 关联分析 window's computation on a table file, for its peak memory
// (bench/gra_memory.sh runs it under /usr/bin/time): the table as the window
// holds it (wide text), the job off the window's thread with its report of
// 200 sequences a section. The window's views of the result are not in it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/resource.h>

#include "cstring.h"
#include "gra_job.h"

namespace {

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_gra_job_memory FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    GraJob job;
    {
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        job.tableText = CString::FromUtf8(bytes).str();
    }
    std::fprintf(stderr, "peak after reading the table: %ld MB\n", PeakMegabytes());
    job.weights = L"equal";
    job.reference = L"1";
    job.Run();
    if (!job.message.empty()) {
        std::fprintf(stderr, "%s\n", CString(job.message).ToUtf8().c_str());
        return 1;
    }
    std::fprintf(stderr, "peak after the job: %ld MB\n", PeakMegabytes());
    std::printf("%zu characters of report\n", job.report.size());
    return 0;
}
