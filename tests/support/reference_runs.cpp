// Lists the reference runs (see reference_runs.h). QV_REFERENCE_DIR and
// QV_EXTRA_REFERENCE_DIR come from tests/CMakeLists.txt.
#include "reference_runs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void AddRuns(const std::string& folder, const std::string& prefix, std::vector<ReferenceRun>* runs) {
    std::vector<ReferenceRun> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory() && fs::exists(it->path() / "args"))
            found.push_back({prefix + it->path().filename().string(), it->path()});
    std::sort(found.begin(), found.end(), [](const ReferenceRun& a, const ReferenceRun& b) { return a.name < b.name; });
    runs->insert(runs->end(), found.begin(), found.end());
}

}  // namespace

std::string NativePath(std::string path) {
#ifdef _WIN32
    if (!path.empty() && path[0] == '/') {
        for (char& c : path)
            if (c == '/') c = '\\';
        path = "Z:" + path;
    }
#endif
    return path;
}

std::vector<ReferenceRun> ReferenceRuns() {
    std::vector<ReferenceRun> runs;
    AddRuns(NativePath(QV_REFERENCE_DIR), "", &runs);
    AddRuns(NativePath(QV_EXTRA_REFERENCE_DIR), "shared/", &runs);
    return runs;
}

fs::path ReferenceRunDir(const std::string& name) { return fs::path(NativePath(QV_REFERENCE_DIR)) / name; }

std::string ReferenceRunFolders() {
    return NativePath(QV_REFERENCE_DIR) + " and " + NativePath(QV_EXTRA_REFERENCE_DIR);
}

std::vector<std::string> ReferenceArgLines(const fs::path& dir) {
    std::ifstream file(dir / "args", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

ReferenceArgs ReadReferenceArgs(const fs::path& dir) {
    ReferenceArgs args;
    const std::vector<std::string> lines = ReferenceArgLines(dir);
    if (!lines.empty()) args.model = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        if ((line == "--rho" || line == "--count") && i + 1 < lines.size()) {
            args.param = lines[++i];
            args.paramGiven = true;
            (line == "--rho" ? args.rho : args.count) = args.param;
        } else if (line == "--lang" && i + 1 < lines.size()) {
            args.lang = lines[++i];
        } else if ((line == "--tables" || line == "--decimals" || line == "--xlsx") && i + 1 < lines.size()) {
            args.toolOutput = true;
            ++i;
        } else if (line == "--json" || line == "--check" || line == "--no-report") {
            args.toolOutput = true;
        } else if (line == "--fill") {
            args.fill = true;
        } else if (line == "--detailed") {
            args.detailed = true;
        } else {
            args.files.push_back(line);
        }
    }
    return args;
}
