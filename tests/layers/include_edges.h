// The layers of the source tree as a table of folders and the folders each
// may include, and the check of every #include of the tree against it.
//
// The table (include_edges.tsv) has one line a folder: the folder's path
// from the project root, a tab, and the folders its files may include,
// separated by spaces. Blank lines and lines that begin with '#' are
// skipped. A folder may include itself and, through the table, every folder
// below the ones it names. A file belongs to the longest folder of the table
// that holds it; a file of no folder of the table is itself a fault, so that
// a new folder must take its place in the order.

#ifndef YOMIRAN_TESTS_LAYERS_INCLUDE_EDGES_H_
#define YOMIRAN_TESTS_LAYERS_INCLUDE_EDGES_H_

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace yomiran {
namespace layers {

class LayerTable {
 public:
  // Reads a table. On a fault (a line without a tab, a folder named twice,
  // a folder used that has no line of its own, a cycle) returns false and
  // says why in *error.
  bool Read(std::string_view text, std::string* error);

  // The folder of the table that holds path ("converter/core/x.cc"), or ""
  // when none does.
  std::string FolderOf(std::string_view path) const;

  // Whether files of folder from may include files of folder to.
  bool Allows(const std::string& from, const std::string& to) const;

 private:
  std::map<std::string, std::set<std::string>> reachable_;
};

// Every #include "..." of the C++ files under root that the table does not
// allow, and every such file of no folder of the table, as lines
// "path:line: what is wrong". Folders whose name begins with "build" or '.'
// are skipped. A quoted
// include names a file by its path from root, from root/include (the public
// headers) or from the including file's folder.
std::vector<std::string> CheckIncludes(const std::string& root, const LayerTable& table);

}  // namespace layers
}  // namespace yomiran

#endif  // YOMIRAN_TESTS_LAYERS_INCLUDE_EDGES_H_
