// A fresh temporary folder per test and a way to run one command with its two output streams
// caught: what the command-line tests share.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/commands.h"

namespace lodrex {

struct CommandAnswer {
    int code;
    std::string out, err;
};

inline CommandAnswer run_command(int (*command)(const Args&, std::ostream&, std::ostream&), const Args& args) {
    std::ostringstream out, err;
    const int code = command(args, out, err);
    return {code, out.str(), err.str()};
}

class CommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lodrex-cli-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

}  // namespace lodrex
