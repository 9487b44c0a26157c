// Input that is not a plain file read once from its start: the bounded line
// splitter at every chunk boundary, over-long and endless batch lines, FIFOs,
// pipes and /dev/stdin as FILE (each run under a time bound), the batch
// byte-order mark, its error texts, --no-report, and output that cannot be
// written in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "line_source.h"
#include "run_process.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct Seen {
    std::vector<std::string> lines;  // "N:text" or "N:too long"
    std::size_t mostPending = 0;
};

// Feeds `bytes` to a splitter in pieces of `step` bytes.
Seen Split(const std::string& bytes, std::size_t limit, std::size_t step) {
    LineSplitter splitter(limit);
    Seen seen;
    const auto sink = [&](const LineSplitter::Event& e) {
        seen.lines.push_back(std::to_string(e.number) + ":" +
                             (e.kind == LineSplitter::Kind::TooLong ? "too long" : std::string(e.text)));
        return true;
    };
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        splitter.Feed(bytes.data() + at, std::min(step, bytes.size() - at), sink);
        seen.mostPending = std::max(seen.mostPending, splitter.PendingBytes());
    }
    splitter.Finish(sink);
    return seen;
}

TEST(LineSplitter, SameLinesAtEveryChunkBoundary) {
    // Lines of 3, 0, 9, 9 (with its CR), 24 and 3 bytes, the last without a line end.
    const std::string bytes = "a,b\n\n" + std::string(9, 'x') + "\n12345678\r\nlast" + std::string(20, 'y') + "\nend";
    struct Case {
        std::size_t limit;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {9, {"1:a,b", "2:", "3:xxxxxxxxx", "4:12345678\r", "5:too long", "6:end"}},
        {8, {"1:a,b", "2:", "3:too long", "4:too long", "5:too long", "6:end"}},
        {2, {"1:too long", "2:", "3:too long", "4:too long", "5:too long", "6:too long"}},
    };
    for (const Case& c : cases) {
        for (std::size_t step = 1; step <= bytes.size(); ++step) {
            SCOPED_TRACE("limit " + std::to_string(c.limit) + ", chunks of " + std::to_string(step));
            const Seen seen = Split(bytes, c.limit, step);
            EXPECT_EQ(seen.lines, c.lines);
            EXPECT_LE(seen.mostPending, c.limit);
        }
    }
}

TEST(LineSplitter, EndlessLineKeepsNothing) {
    // 64 MB without a line end through a splitter that may keep 100 bytes.
    const std::string chunk(1 << 16, '\0');
    LineSplitter splitter(100);
    int events = 0;
    const auto sink = [&](const LineSplitter::Event& e) {
        events += e.kind == LineSplitter::Kind::TooLong && e.number == 1;
        return true;
    };
    std::size_t mostPending = 0;
    for (int i = 0; i < 1024; ++i) {
        splitter.Feed(chunk.data(), chunk.size(), sink);
        mostPending = std::max(mostPending, splitter.PendingBytes());
    }
    splitter.Finish(sink);
    EXPECT_EQ(events, 1);
    EXPECT_LE(mostPending, 100u);
}

class StreamInput : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("qv-stream-" + std::to_string(std::random_device()()));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return (m_dir / name).string();
    }
    ProcessResult Run(const std::vector<std::string>& args, const std::string& stdinPath = {}, int seconds = 60) {
        return RunProcess(CliPath(), args, m_dir.string(), stdinPath, seconds);
    }
    fs::path m_dir;
};

const std::string kSeries = "2.874\t3.278\t3.337\t3.39\t3.679\n";
const std::string kHeader = "line,ok,message,n,a,b,mean_relative_error,c,p,level,forecast_1\n";
const std::string kTooLong =
    "the line is longer than 245775 bytes, the most 15 cells of 4096 characters can take; "
    "the rest of it is skipped";

TEST_F(StreamInput, OverLongBatchLineIsRefusedAndTheRunGoesOn) {
    const std::string file = Write("long.csv", kSeries + std::string(300000, '7') + "\n" + kSeries);
    const ProcessResult csv = Run({"gm11", "--batch", file});
    EXPECT_EQ(csv.exitCode, 1) << csv.err;
    EXPECT_EQ(csv.err, "");
    const std::string good = Run({"gm11", "--batch", Write("one.csv", kSeries)}).out.substr(kHeader.size());
    ASSERT_EQ(good.rfind("1,true,", 0), 0u) << good;
    EXPECT_EQ(csv.out, kHeader + good + "2,false,\"" + kTooLong + "\",,,,,,,,\n3" + good.substr(1));

    const ProcessResult json = Run({"gm11", "--batch", file, "--json", "--no-report"});
    EXPECT_EQ(json.exitCode, 1);
    const std::size_t second = json.out.find('\n') + 1;
    EXPECT_EQ(json.out.substr(second, json.out.find('\n', second) - second + 1),
              "{\"line\":2,\"model\":\"gm11\",\"ok\":false,\"messages\":[{\"caption\":\"quorvant-cli\",\"text\":\"" +
                  kTooLong + "\",\"answer\":null}],\"result\":null,\"checks\":null}\n");
    EXPECT_EQ(json.out.find("\"report\""), std::string::npos);
}

TEST_F(StreamInput, BatchSkipsTheByteOrderMarkAndNamesTheReason) {
    const ProcessResult bom = Run({"gm11", "--batch",
                                   Write("bom.csv",
                                         "\xEF\xBB\xBF"
                                         "2.874,3.278,3.337,3.39,3.679\r\n")});
    EXPECT_EQ(bom.exitCode, 0);
    EXPECT_EQ(bom.out.substr(kHeader.size(), 7), "1,true,");

    fs::create_directory(m_dir / "folder");
    std::error_code ec;
    fs::create_symlink("loop", m_dir / "loop", ec);
    struct Case {
        std::string file, reason;
    };
    const std::vector<Case> cases = {
        {"missing.csv", "No such file or directory"},
        {"folder", "Is a directory"},
#ifndef _WIN32
        {"loop", "Too many levels of symbolic links"},
#endif
    };
    for (const Case& c : cases) {
        const ProcessResult r = Run({"gm11", "--batch", c.file});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "") << "nothing before the input is known readable";
        EXPECT_EQ(r.err, "quorvant-cli: cannot read \"" + c.file + "\": " + c.reason + "\n");
    }
#ifndef _WIN32
    const ProcessResult closed =
        RunProcess("/bin/sh", {"-c", "exec \"$0\" gm11 --batch - <&-", CliPath()}, m_dir.string());
    EXPECT_EQ(closed.exitCode, 2);
    EXPECT_EQ(closed.out, "");
    EXPECT_EQ(closed.err, "quorvant-cli: cannot read \"standard input\": Bad file descriptor\n");
#endif
    const ProcessResult noJson = Run({"gm11", "--no-report", Write("s.tsv", kSeries)});
    EXPECT_EQ(noJson.exitCode, 2);
    EXPECT_NE(noJson.err.find("--no-report applies to --json, --tables and --xlsx output only"), std::string::npos);
}

#ifndef _WIN32

// Writes `bytes` (`times` times over) into the FIFO at `path` from another
// thread, as a producer would, once a reader opened it (giving up after ten
// seconds).
std::thread Produce(const std::string& path, std::string bytes, int times = 1) {
    return std::thread([path, bytes = std::move(bytes), times] {
        int fd = -1;
        for (int tries = 0; fd < 0 && tries < 1000; ++tries) {
            fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (fd < 0) return;
        ::fcntl(fd, F_SETFL, 0);  // blocking writes from here on
        for (int i = 0; i < times; ++i) {
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (wrote <= 0) return ::close(fd), void();
                done += static_cast<std::size_t>(wrote);
            }
        }
        ::close(fd);
    });
}

// Streams without a line end: /dev/zero as a batch never ends, so the run is
// stopped after two seconds, having written the one refusal and kept its
// memory; as FILE it gives one message; 32 MB of fields on one line through
// a FIFO are read past in the same bounded memory.
TEST_F(StreamInput, EndlessStreamsStayWithinTheirBound) {
    const ProcessResult batch = Run({"gm11", "--batch", "-"}, "/dev/zero", 2);
    EXPECT_TRUE(batch.timedOut);
    EXPECT_EQ(batch.out, kHeader + "1,false,\"" + kTooLong + "\",,,,,,,,\n");
    EXPECT_LT(batch.maxRssKb, 128 * 1024);

    const ProcessResult zero = Run({"gm11", "/dev/zero"}, {}, 10);
    EXPECT_EQ(zero.exitCode, 2);
    EXPECT_EQ(zero.err, "quorvant-cli: /dev/zero: holds a NUL character at byte 0\n");

    const std::string fifo = (m_dir / "cells").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The series, then fields beyond the grid's 15 cells, again and again.
    const std::string cells = kSeries.substr(0, kSeries.size() - 1) + std::string(1 << 15, '\t');
    std::thread producer = Produce(fifo, cells, 1024);
    const ProcessResult wide = Run({"gm11", fifo}, {}, 30);
    producer.join();
    EXPECT_FALSE(wide.timedOut);
    EXPECT_EQ(wide.out, Run({"gm11", Write("s.tsv", kSeries)}).out) << wide.err;
    EXPECT_LT(wide.maxRssKb, 128 * 1024);
}

TEST_F(StreamInput, FifoPipeAndDevStdinReadOnce) {
    const ProcessResult expected = Run({"gm11", Write("s.tsv", kSeries)});
    ASSERT_EQ(expected.exitCode, 0);
    const std::string fifo = (m_dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread producer = Produce(fifo, kSeries);
    const ProcessResult named = Run({"gm11", fifo}, {}, 10);
    producer.join();
    EXPECT_FALSE(named.timedOut);
    EXPECT_EQ(named.out, expected.out) << named.err;
    producer = Produce(fifo, kSeries);
    const ProcessResult stdinFifo = Run({"gm11"}, fifo, 10);
    producer.join();
    EXPECT_EQ(stdinFifo.out, expected.out) << stdinFifo.err;

    // A pipe and a process substitution, as a shell makes them.
    for (const char* command : {"printf '2.874\\t3.278\\t3.337\\t3.39\\t3.679\\n' | \"$0\" gm11 /dev/stdin",
                                "exec \"$0\" gm11 <(printf '2.874\\t3.278\\t3.337\\t3.39\\t3.679\\n')"}) {
        SCOPED_TRACE(command);
        const ProcessResult r = RunProcess("/bin/bash", {"-c", command, CliPath()}, m_dir.string(), {}, 10);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, expected.out);
    }

    // A FIFO holding a zip signature is still read as text.
    producer = Produce(fifo, "PK\x03\x04" + kSeries);
    const ProcessResult zipLike = Run({"gm11", fifo}, {}, 10);
    producer.join();
    EXPECT_FALSE(zipLike.timedOut);
    EXPECT_EQ(zipLike.exitCode, 1) << "read as text, the page says what is wrong with it";

    producer = Produce(fifo, kSeries + kSeries);
    const ProcessResult batch = Run({"gm11", "--batch", fifo}, {}, 10);
    producer.join();
    EXPECT_EQ(batch.exitCode, 0);
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 3);
}

// Output past a file-size limit: a single run leaves the file as it was; a
// batch run stops with the system's reason.
TEST_F(StreamInput, OutputThatCannotBeWrittenInFull) {
    const std::string series = Write("s.tsv", kSeries);
    Write("out.txt", "kept\n");
    const ProcessResult single = RunProcess(
        "/bin/sh", {"-c", "ulimit -f 1; exec \"$0\" gm11 --count 15 s.tsv >> out.txt", CliPath()}, m_dir.string());
    EXPECT_EQ(single.exitCode, 2);
    EXPECT_EQ(single.err, "quorvant-cli: cannot write the output: File too large\n");
    EXPECT_EQ(ReadWholeFile((m_dir / "out.txt").string()), "kept\n");

    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += kSeries;
    Write("many.tsv", lines);
    const ProcessResult batch =
        RunProcess("/bin/sh", {"-c", "ulimit -f 8; exec \"$0\" gm11 --batch many.tsv --json > out.jsonl", CliPath()},
                   m_dir.string());
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_EQ(batch.err, "quorvant-cli: cannot write the output: File too large\n");
    EXPECT_LE(fs::file_size(m_dir / "out.jsonl"), 8u * 1024u);
}

#endif

}  // namespace
