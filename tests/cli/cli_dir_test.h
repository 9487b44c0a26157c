// The fixture of tests that run quorvant-cli in a fresh directory of their
// own: files are written there, the tool runs with it as its working
// directory, and the directory is removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "run_process.h"

class CliDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("qvcli-" + std::to_string(std::random_device()()));
        ASSERT_TRUE(std::filesystem::create_directory(m_dir));
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Writes `bytes` to the file `name` in the directory; gives back `name`.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return name;
    }
    ProcessResult Run(const std::vector<std::string>& args) { return RunProcess(CliPath(), args, m_dir.string()); }

    std::filesystem::path m_dir;
};
