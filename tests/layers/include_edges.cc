/*
 * Turns a table of folders into the full set of folders each may include, then checks the quoted
 * includes of a source tree against it. LayerTable::Read builds these sets, and FolderOf and
 * Allows only look things up in them, so Read must have returned true before a table is passed to
 * CheckIncludes. For each include, CheckIncludes finds the header's file, maps both files to
 * folders and asks Allows. Read stops at its first fault, while CheckIncludes gathers them all.
 */
#include "tests/layers/include_edges.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace yomiran {
namespace layers {
namespace {

namespace fs = std::filesystem;

// Runs of whitespace count as one separator and empty text gives an empty list, which is how a
// folder that uses nothing is read.
std::vector<std::string> SplitSpaces(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool IsCppFile(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cc" || extension == ".cpp";
}

// rfind with position 0 is a prefix test, so "build-x" is skipped as well as "build".
bool IsSkippedFolder(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.rfind("build", 0) == 0 || (!name.empty() && name[0] == '.');
}

}  // namespace

bool LayerTable::Read(std::string_view text, std::string* error) {
  std::map<std::string, std::vector<std::string>> uses;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // With CRLF line ends a blank line would otherwise hold '\r' and be refused for having no tab.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      *error = "line " + std::to_string(number) + ": no tab after the folder";
      return false;
    }
    const std::string folder = line.substr(0, tab);
    // emplace keeps the first entry and reports false in second when the folder is already there.
    if (!uses.emplace(folder, SplitSpaces(line.substr(tab + 1))).second) {
      *error = "line " + std::to_string(number) + ": " + folder + " has a line already";
      return false;
    }
  }
  // This waits until all lines are read, so a line may name a folder that is listed further down.
  for (const auto& [folder, used] : uses) {
    for (const std::string& name : used) {
      if (uses.count(name) == 0) {
        *error = folder + " uses " + name + ", which has no line of its own";
        return false;
      }
    }
  }

  // Depth-first closure; a folder met again while its own walk is still open
  // closes a cycle.
  enum class Mark { kNone, kOpen, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> trail;
  std::function<bool(const std::string&)> visit = [&](const std::string& folder) {
    // std::map keeps this reference valid while the recursion below adds further marks.
    Mark& mark = marks[folder];
    if (mark == Mark::kDone) return true;
    if (mark == Mark::kOpen) {
      std::string cycle;
      // The message starts at the folder's first place on the trail, leaving out folders that
      // merely lead into the cycle. A line that names its own folder gives "a -> a".
      for (auto it = std::find(trail.begin(), trail.end(), folder); it != trail.end(); ++it) {
        cycle += *it + " -> ";
      }
      *error = "cycle: " + cycle + folder;
      return false;
    }
    mark = Mark::kOpen;
    trail.push_back(folder);
    // Starting with the folder itself is what lets its files include each other.
    std::set<std::string> reachable = {folder};
    for (const std::string& used : uses[folder]) {
      if (!visit(used)) return false;
      // The used folder's set is complete once visit has returned true. With high using low and
      // low using include, high ends with {high, low, include}.
      reachable.insert(reachable_[used].begin(), reachable_[used].end());
    }
    reachable_[folder] = std::move(reachable);
    trail.pop_back();
    marks[folder] = Mark::kDone;
    return true;
  };
  reachable_.clear();
  for (const auto& entry : uses) {
    if (!visit(entry.first)) return false;
  }
  return true;
}

// The '/' test keeps "lower/a.h" out of "low". Of several matches the longest wins:
// "high/deep/c.cc" belongs to "high/deep", not "high".
std::string LayerTable::FolderOf(std::string_view path) const {
  std::string best;
  for (const auto& entry : reachable_) {
    const std::string& folder = entry.first;
    if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
        path[folder.size()] == '/' && folder.size() > best.size()) {
      best = folder;
    }
  }
  return best;
}

bool LayerTable::Allows(const std::string& from, const std::string& to) const {
  const auto it = reachable_.find(from);
  return it != reachable_.end() && it->second.count(to) != 0;
}

std::vector<std::string> CheckIncludes(const std::string& root, const LayerTable& table) {
  // Anchored at the line start, so an include behind "//" is ignored, as are those in angle
  // brackets. Group 1 is the header.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  const fs::path top(root);
  std::vector<std::string> faults;

  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->is_directory() && IsSkippedFolder(it->path())) {
      // Must happen before the iterator advances, or it would descend into the folder.
      it.disable_recursion_pending();
    } else if (it->is_regular_file() && IsCppFile(it->path())) {
      files.push_back(it->path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the list of faults repeatable.
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, top).generic_string();
    const std::string from = table.FolderOf(name);
    if (from.empty()) {
      faults.push_back(name + ": in no folder of the table");
      continue;
    }
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string header = match[1].str();
      const std::string where = name + ":" + std::to_string(number) + ": \"" + header + "\"";
      std::string target;
      // The first place that holds the file wins: the root, then include, then the including
      // file's own folder.
      for (const fs::path& candidate :
           {top / header, top / "include" / header, file.parent_path() / header}) {
        if (fs::is_regular_file(candidate)) {
          target = fs::relative(candidate, top).lexically_normal().generic_string();
          break;
        }
      }
      if (target.empty()) {
        faults.push_back(where + " names no file of the tree");
        continue;
      }
      const std::string to = table.FolderOf(target);
      if (to.empty()) {
        faults.push_back(where + " is in no folder of the table");
      } else if (!table.Allows(from, to)) {
        faults.push_back(where + " is in " + to + ", which " + from + " may not include");
      }
    }
  }
  return faults;
}

}  // namespace layers
}  // namespace yomiran
