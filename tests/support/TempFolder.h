// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace korvane::testsupport {

// Each test gets a folder named after its suite, its test and gtest's random seed.
class TempFolder {
 public:
  TempFolder() {
    // This must be constructed while a test runs, because current_test_info() gives null outside a
    // test.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("korvane-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears leftovers from an earlier run that used the same name and seed.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes ABytes to the relative path AName, creating its folders.
  std::filesystem::path Write(const std::string& AName, const std::string& ABytes) const {
    const auto file = path_ / AName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << ABytes;
    return file;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace korvane::testsupport
