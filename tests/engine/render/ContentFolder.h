#pragma once
// A throw-away content folder for one test: the project settings of the real content plus the
// files a test writes; the content root points at it until the folder goes away.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/scene/Content.h"

namespace render_test {

class ContentFolder {
 public:
  ContentFolder() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("twofold-render-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
    std::filesystem::copy_file(engine::Content::PathOf("project.json"), root_ / "project.json");
    engine::Content::SetRoot(root_);
  }
  ~ContentFolder() {
    engine::Content::ResetRoot();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace render_test
