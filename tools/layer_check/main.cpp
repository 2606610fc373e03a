// layer_check <tree-root>: holds the direction of dependence between the
// folders of <tree-root>/src. The layers, bottom to top, are the rows of the
// "Layers" table of <tree-root>/docs/architecture.md; a file belongs to the
// longest folder of that table its path starts with (so `src/app/scenes/`
// sits in its own row above `src/app/`). Every quoted include of every file
// under src/ that names a file under src/ is compared: a header of a higher
// layer is refused unless upward_includes.txt (beside this tool, under the
// same root) lists that file and the header's folder. A listed pair that no
// longer occurs is refused too, so the list only shrinks.
//
// Reads the files on disk, so it runs over any copy of the tree. Exit status
// 0 when every include keeps the order, 1 with one line per fault, 2 when the
// table or the list cannot be read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kMapPath = "docs/architecture.md";
const char* const kListPath = "tools/layer_check/upward_includes.txt";

struct LayerFolder {
  std::string folder;  // relative to src/, ending in '/'
  std::string layer;
  int rank = 0;
};

struct AllowedInclude {
  std::string file;    // "src/..."
  std::string folder;  // relative to src/, ending in '/'
  int line = 0;
  bool seen = false;
};

struct SetupError {
  std::string message;
};

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::vector<std::string> TableCells(const std::string& row) {
  std::vector<std::string> cells;
  size_t at = row.find('|');
  while (at != std::string::npos) {
    size_t next = row.find('|', at + 1);
    if (next == std::string::npos) break;
    cells.push_back(Trim(row.substr(at + 1, next - at - 1)));
    at = next;
  }
  return cells;
}

// `src/modes/<mode>/` names the folder `modes/`: a placeholder segment and
// what follows it are dropped.
std::string FolderOfToken(const std::string& token) {
  std::string folder;
  size_t at = 4;  // past "src/"
  while (at < token.size()) {
    size_t slash = token.find('/', at);
    std::string segment = token.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    if (segment.empty() || segment.find('<') != std::string::npos) break;
    folder += segment + "/";
    if (slash == std::string::npos) break;
    at = slash + 1;
  }
  return folder;
}

std::vector<std::string> SourceFoldersIn(const std::string& cell) {
  std::vector<std::string> folders;
  size_t open = cell.find('`');
  while (open != std::string::npos) {
    size_t close = cell.find('`', open + 1);
    if (close == std::string::npos) break;
    std::string token = cell.substr(open + 1, close - open - 1);
    if (token.rfind("src/", 0) == 0) {
      std::string folder = FolderOfToken(token);
      if (!folder.empty()) folders.push_back(folder);
    }
    open = cell.find('`', close + 1);
  }
  return folders;
}

// The rows of the table under "## Layers", bottom to top.
std::vector<LayerFolder> ReadLayers(const fs::path& root) {
  std::ifstream in(root / kMapPath);
  if (!in) throw SetupError{std::string("cannot read ") + kMapPath};
  std::vector<LayerFolder> layers;
  bool inSection = false;
  int rank = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      if (inSection) break;
      inSection = Trim(line) == "## Layers";
      continue;
    }
    if (!inSection || line.rfind("|", 0) != 0) continue;
    std::vector<std::string> cells = TableCells(line);
    if (cells.size() < 2 || cells[0] == "layer" || cells[0].rfind("---", 0) == 0) continue;
    for (const std::string& folder : SourceFoldersIn(cells[1])) layers.push_back({folder, cells[0], rank});
    ++rank;
  }
  if (layers.empty()) throw SetupError{std::string(kMapPath) + ": no \"Layers\" table naming src/ folders"};
  return layers;
}

// Lines "src/<file> -> <folder>/"; '#' starts a comment, headings group the
// entries by kind and are not read.
std::vector<AllowedInclude> ReadAllowed(const fs::path& root) {
  std::ifstream in(root / kListPath);
  if (!in) throw SetupError{std::string("cannot read ") + kListPath};
  std::vector<AllowedInclude> allowed;
  std::set<std::pair<std::string, std::string>> listed;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string text = Trim(line.substr(0, line.find('#')));
    if (text.empty()) continue;
    size_t arrow = text.find("->");
    std::string file = arrow == std::string::npos ? "" : Trim(text.substr(0, arrow));
    std::string folder = arrow == std::string::npos ? "" : Trim(text.substr(arrow + 2));
    if (file.rfind("src/", 0) != 0 || folder.empty() || folder.back() != '/') {
      throw SetupError{std::string(kListPath) + ":" + std::to_string(number) +
                       ": expected \"src/<file> -> <folder>/\", not '" + text + "'"};
    }
    if (!listed.insert({file, folder}).second) {
      throw SetupError{std::string(kListPath) + ":" + std::to_string(number) + ": listed twice: " + text};
    }
    allowed.push_back({file, folder, number});
  }
  return allowed;
}

const LayerFolder* LayerOf(const std::vector<LayerFolder>& layers, const std::string& path) {
  const LayerFolder* best = nullptr;
  for (const LayerFolder& entry : layers) {
    if (path.rfind(entry.folder, 0) == 0 && (!best || entry.folder.size() > best->folder.size())) best = &entry;
  }
  return best;
}

std::optional<std::string> QuotedInclude(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line[at] != '"') return std::nullopt;
  size_t close = line.find('"', at + 1);
  if (close == std::string::npos) return std::nullopt;
  return line.substr(at + 1, close - at - 1);
}

// The header as a path relative to src/: beside the including file first,
// then from src/ as the build's include path has it. Empty when neither is
// a file under src/ (a system or generated header).
std::string ResolveUnderSrc(const fs::path& src, const fs::path& includer, const std::string& name) {
  for (const fs::path& base : {includer.parent_path(), src}) {
    fs::path candidate = (base / name).lexically_normal();
    std::string relative = candidate.lexically_relative(src).generic_string();
    if (relative.empty() || relative.rfind("..", 0) == 0) continue;
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return relative;
  }
  return "";
}

std::string FolderName(const LayerFolder& entry) {
  return entry.folder.substr(0, entry.folder.size() - 1) + " (" + entry.layer + ")";
}

struct Check {
  fs::path src;
  std::vector<LayerFolder> layers;
  std::vector<AllowedInclude> allowed;
  std::vector<std::string> faults;
  int files = 0;
  int upward = 0;

  bool MarkAllowed(const std::string& file, const std::string& header) {
    for (AllowedInclude& entry : allowed) {
      if (entry.file == file && header.rfind(entry.folder, 0) == 0) {
        entry.seen = true;
        return true;
      }
    }
    return false;
  }

  void CheckFile(const fs::path& path) {
    std::string relative = path.lexically_relative(src).generic_string();
    std::string shown = "src/" + relative;
    const LayerFolder* own = LayerOf(layers, relative);
    std::ifstream in(path);
    std::string line;
    int number = 0;
    ++files;
    while (std::getline(in, line)) {
      ++number;
      std::optional<std::string> name = QuotedInclude(line);
      if (!name) continue;
      std::string header = ResolveUnderSrc(src, path, *name);
      if (header.empty()) continue;
      const LayerFolder* theirs = LayerOf(layers, header);
      std::string where = shown + ":" + std::to_string(number) + " includes " + header;
      if (!own || !theirs) {
        faults.push_back(where + ": " + (own ? header : shown) + " is in no layer of " + kMapPath);
        continue;
      }
      if (theirs->rank <= own->rank) continue;
      ++upward;
      if (!MarkAllowed(shown, header)) {
        faults.push_back(where + ": " + FolderName(*own) + " is below " + FolderName(*theirs));
      }
    }
  }

  void CheckUnlisted() {
    for (const AllowedInclude& entry : allowed) {
      if (entry.seen) continue;
      faults.push_back(std::string(kListPath) + ":" + std::to_string(entry.line) +
                       ": allowed upward include no longer present: " + entry.file + " -> " + entry.folder);
    }
  }
};

std::vector<fs::path> FilesUnder(const fs::path& src) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layer_check <tree-root>\n");
    return 2;
  }
  fs::path root = argv[1];
  Check check;
  check.src = (root / "src").lexically_normal();
  try {
    if (!fs::is_directory(check.src)) throw SetupError{"no src/ folder under " + root.string()};
    check.layers = ReadLayers(root);
    check.allowed = ReadAllowed(root);
  } catch (const SetupError& error) {
    std::fprintf(stderr, "layer_check: %s\n", error.message.c_str());
    return 2;
  }
  for (const fs::path& file : FilesUnder(check.src)) check.CheckFile(file);
  check.CheckUnlisted();
  for (const std::string& fault : check.faults) std::printf("%s\n", fault.c_str());
  if (!check.faults.empty()) {
    std::printf("layer_check: %zu fault(s) over %d files\n", check.faults.size(), check.files);
    return 1;
  }
  std::printf("layer_check: %d files keep the order of %s; %d upward includes, all listed in %s\n", check.files,
              kMapPath, check.upward, kListPath);
  return 0;
}
