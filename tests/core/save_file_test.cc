/*
 * Tries SaveFile on real file system entries: regular files, links, FIFOs, folders and open
 * descriptors. The main table lists a folder before and after a save; Make builds the entries, and
 * Contents reads the folder back into Nodes that are compared and, on a mismatch, printed with
 * Describe. Dropped privileges, file size limits and a redirected standard output would outlast a
 * test in its own process, so such work runs in a forked child. The child reports through a pipe
 * or its exit code, and the parent then inspects the files.
 */
#include "save_file/save_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TempFolder;

// The length matters: writing "new" over the start without truncating would leave "new old
// contents, ...", which the comparisons catch.
const char kOld[] = "the old contents, longer than the new ones";
const char kNew[] = "new";

// One entry of a folder: what it is, a file's contents or a link's target
// or what a FIFO's reader received, and a file's permission bits.
struct Node {
  enum Kind { kFile, kLink, kFifo, kFolder };
  Kind kind;
  std::string name;
  std::string text;
  // Stays 0 for links, FIFOs and folders, both in expected lists and in what Contents returns, so
  // their real permission bits take no part in a comparison.
  mode_t mode;
};

Node File(const char* name, const char* contents, mode_t mode) {
  return {Node::kFile, name, contents, mode};
}
Node Link(const char* name, const char* target) { return {Node::kLink, name, target, 0}; }
// Without the second argument this describes a FIFO whose reader got nothing, as in the entries
// before a save; the expected entries after it pass what must have arrived.
Node Fifo(const char* name, const char* received = "") { return {Node::kFifo, name, received, 0}; }
Node Folder(const char* name) { return {Node::kFolder, name, "", 0}; }

std::string Describe(const Node& node) {
  // Permission bits up to 07777 print as four octal digits, for example 0640, which fits with the
  // terminator.
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(node.mode));
  switch (node.kind) {
    case Node::kFile:
      return "file " + node.name + " " + mode + " \"" + node.text + "\"";
    case Node::kLink:
      return "link " + node.name + " -> " + node.text;
    case Node::kFifo:
      return "fifo " + node.name + " received \"" + node.text + "\"";
    case Node::kFolder:
      return "folder " + node.name;
  }
  // Each enumerator returns above; this covers a value outside the enum, so that the function
  // cannot run off its end.
  return node.name;
}

std::string Describe(const std::vector<Node>& nodes) {
  std::string text;
  for (const Node& node : nodes) text += "\n  " + Describe(node);
  return text.empty() ? "\n  (nothing)" : text;
}

std::string ReadAll(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  // Stops at end of file or at an error, keeping what was read so far. On a blocking pipe the end
  // comes only when every write end is closed, so callers close their own first.
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<size_t>(got));
  return bytes;
}

// Throws when an entry cannot be made, because a case run on a half-built folder would prove
// nothing; RunCases turns the exception into failure text.
void Make(const std::string& folder, const Node& node) {
  const std::string path = folder + "/" + node.name;
  bool made = false;
  switch (node.kind) {
    case Node::kFile: {
      // O_EXCL makes a duplicate name an error. The mode given here is provisional: the umask may
      // trim it, whereas the chmod below sets the exact bits the case asks for.
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      made = fd >= 0 && ::write(fd, node.text.data(), node.text.size()) ==
                            static_cast<ssize_t>(node.text.size());
      // close comes first in the condition so that it runs even after a failed write; chmod is
      // reached only if everything before it succeeded.
      made = ::close(fd) == 0 && made && ::chmod(path.c_str(), node.mode) == 0;
      break;
    }
    case Node::kLink:
      made = ::symlink(node.text.c_str(), path.c_str()) == 0;
      break;
    case Node::kFifo:
      made = ::mkfifo(path.c_str(), 0644) == 0;
      break;
    case Node::kFolder:
      made = ::mkdir(path.c_str(), 0755) == 0;
      break;
  }
  if (!made) throw std::runtime_error("cannot make " + Describe(node));
}

// What the folder holds, sorted by name; fifoReceived: what the reader of
// each FIFO got.
std::vector<Node> Contents(const std::string& folder,
                           const std::map<std::string, std::string>& fifoReceived) {
  std::vector<Node> nodes;
  DIR* dir = ::opendir(folder.c_str());
  // A folder that cannot be opened gives the same empty list as one without entries.
  if (dir == nullptr) return nodes;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + "/" + name;
    // Filled by lstat, which describes a link itself instead of following it, so links are listed
    // as links and dangling ones are still seen.
    struct stat status;
    ::lstat(path.c_str(), &status);
    if (S_ISLNK(status.st_mode)) {
      char target[4096];
      const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
      // readlink adds no terminator, hence the explicit length. Its -1 on failure is raised to 0,
      // which gives an empty target instead of a huge size.
      nodes.push_back({Node::kLink, name, std::string(target, std::max<ssize_t>(length, 0)), 0});
    } else if (S_ISFIFO(status.st_mode)) {
      const auto received = fifoReceived.find(name);
      // The FIFO is not opened here, since a blocking open for reading would wait for a writer.
      // Its text comes from what the caller has already drained.
      nodes.push_back(
          Fifo(name.c_str(), received == fifoReceived.end() ? "" : received->second.c_str()));
    } else if (S_ISDIR(status.st_mode)) {
      nodes.push_back(Folder(name.c_str()));
    } else {
      const int fd = ::open(path.c_str(), O_RDONLY);
      // The mask removes the file type bits from st_mode, leaving a number comparable with the
      // 0640 or 0644 of the expected entries.
      nodes.push_back({Node::kFile, name, fd >= 0 ? ReadAll(fd) : "<unreadable>",
                       status.st_mode & 07777});
      if (fd >= 0) ::close(fd);
    }
  }
  ::closedir(dir);
  // readdir promises no order, so sorting is what makes the lists comparable. Expected entries
  // must follow the same byte order: "list", then "real", then "source".
  std::sort(nodes.begin(), nodes.end(),
            [](const Node& a, const Node& b) { return a.name < b.name; });
  return nodes;
}

// Comparing two vectors of Nodes, as RunCase does, relies on this operator.
bool operator==(const Node& a, const Node& b) {
  return a.kind == b.kind && a.name == b.name && a.text == b.text && a.mode == b.mode;
}

// The folder "dir" holds what before lists and has folderMode; target,
// relative to it, is saved with kNew, the files named in sources being
// those it is made from; then the folder holds what after lists, in the
// order of the names.
struct SaveCase {
  const char* name;
  std::vector<Node> before;
  // Set only after the entries exist, and undone once the folder has been read.
  mode_t folderMode;
  const char* target;
  SaveResult result;
  std::vector<Node> after;
  // Names relative to the folder, like target; the empty default lets cases without a source leave
  // it out.
  std::vector<std::string> sources = {};
};

const std::vector<SaveCase>& SaveCases() {
  // "././…/real": longer than a first guess at the size of a link's target.
  static const std::string longTarget = [] {
    std::string target;
    // Each "./" stays in the same folder, so the link still leads to "real" beside it, with a
    // target of 150 * 2 + 4 = 304 bytes.
    for (int i = 0; i < 150; ++i) target += "./";
    return target + "real";
  }();
  // Replaced files must keep their own mode, while created ones show 0666 without the bits of the
  // mask 022, which is 0644. A folder with mode 0555 refuses new names and renames, yet a writable
  // file inside can still be opened and written.
  static const std::vector<SaveCase> cases = {
      {"regular file: replaced, its mode kept",
       {File("list", kOld, 0640)}, 0755, "list",
       SaveResult::kSaved, {File("list", kNew, 0640)}},
      {"missing file: created with the umask's mode",
       {}, 0755, "list",
       SaveResult::kSaved, {File("list", kNew, 0644)}},
      {"read-only file: untouched",
       {File("list", kOld, 0444)}, 0755, "list",
       SaveResult::kCannotOpen, {File("list", kOld, 0444)}},
      {"link to a file: the target gets the contents, the link stays",
       {File("real", kOld, 0600), Link("list", "real")}, 0755, "list",
       SaveResult::kSaved, {Link("list", "real"), File("real", kNew, 0600)}},
      {"link to a read-only file: untouched",
       {File("real", kOld, 0444), Link("list", "real")}, 0755, "list",
       SaveResult::kCannotOpen, {Link("list", "real"), File("real", kOld, 0444)}},
      {"dangling link: its target is created",
       {Link("list", "real")}, 0755, "list",
       SaveResult::kSaved, {Link("list", "real"), File("real", kNew, 0644)}},
      {"dangling link with a long target",
       {Link("list", longTarget.c_str())}, 0755, "list",
       SaveResult::kSaved, {Link("list", longTarget.c_str()), File("real", kNew, 0644)}},
      {"FIFO: written in place, never replaced",
       {Fifo("list")}, 0755, "list",
       SaveResult::kSaved, {Fifo("list", kNew)}},
      {"writable file in a read-only folder: written in place",
       {File("list", kOld, 0644)}, 0555, "list",
       SaveResult::kSaved, {File("list", kNew, 0644)}},
      {"read-only file in a read-only folder: untouched",
       {File("list", kOld, 0444)}, 0555, "list",
       SaveResult::kCannotOpen, {File("list", kOld, 0444)}},
      {"missing file in a read-only folder: nothing created",
       {}, 0555, "list",
       SaveResult::kCannotOpen, {}},
      {"missing folder: nothing created",
       {}, 0755, "missing/list",
       SaveResult::kCannotOpen, {}},
      {"a folder: untouched",
       {Folder("list")}, 0755, "list",
       SaveResult::kCannotOpen, {Folder("list")}},
      {"the file being read: untouched",
       {File("list", kOld, 0644)}, 0755, "list",
       SaveResult::kSameAsSource, {File("list", kOld, 0644)}, {"list"}},
      {"a link to the file being read: untouched",
       {File("real", kOld, 0644), Link("list", "real")}, 0755, "list",
       SaveResult::kSameAsSource, {Link("list", "real"), File("real", kOld, 0644)}, {"real"}},
      {"the file being read, named through a link: untouched",
       {File("real", kOld, 0644), Link("source", "real")}, 0755, "real",
       SaveResult::kSameAsSource, {File("real", kOld, 0644), Link("source", "real")}, {"source"}},
      {"a file beside the one being read: replaced",
       {File("list", kOld, 0644), File("source", kOld, 0644)}, 0755, "list",
       SaveResult::kSaved, {File("list", kNew, 0644), File("source", kOld, 0644)}, {"source"}},
      {"a missing source: no file to keep",
       {File("list", kOld, 0644)}, 0755, "list",
       SaveResult::kSaved, {File("list", kNew, 0644)}, {"missing"}},
  };
  return cases;
}

// Runs one case in folder; returns what went wrong, or nothing.
std::string RunCase(const std::string& folder, const SaveCase& c) {
  const std::string dir = folder + "/dir";
  ::mkdir(dir.c_str(), 0755);
  // Read ends by FIFO name. They are opened with O_NONBLOCK because at this point no writer exists
  // and a plain open would wait for one.
  std::map<std::string, int> readers;
  // The folder is still 0755 here. The case's own mode follows the loop, since a 0555 folder would
  // refuse the entries to an ordinary user.
  for (const Node& node : c.before) {
    Make(dir, node);
    // A reader waits on every FIFO, so that opening it for writing does
    // not block.
    if (node.kind == Node::kFifo)
      readers[node.name] = ::open((dir + "/" + node.name).c_str(), O_RDONLY | O_NONBLOCK);
  }
  ::chmod(dir.c_str(), c.folderMode);
  std::vector<std::string> sources = {};
  for (const std::string& source : c.sources) sources.push_back(dir + "/" + source);
  std::string error;
  const SaveResult result =
      SaveFile(dir + "/" + c.target, kNew, &error, sources);
  std::map<std::string, std::string> received;
  // Drained only after SaveFile has returned, so the contents must fit into the FIFO's buffer, as
  // the three bytes of kNew do. The open read end keeps them there until now.
  for (const auto& [name, fd] : readers) {
    received[name] = ReadAll(fd);
    ::close(fd);
  }
  // Read before the mode is put back; 0555 still allows listing. An ordinary user then needs the
  // write permission restored to delete the entries.
  const std::vector<Node> contents = Contents(dir, received);
  ::chmod(dir.c_str(), 0755);

  std::string failures;
  if (result != c.result)
    failures += "\n result " + std::to_string(static_cast<int>(result)) + ", expected " +
                std::to_string(static_cast<int>(c.result)) + " (" + error + ")";
  // rfind with position 0 tests for a prefix. Only the folder part is compared, so an error naming
  // either a link or its target passes.
  if (result != SaveResult::kSaved && error.rfind(dir + "/", 0) != 0)
    failures += "\n error text without the path: " + error;
  if (contents != c.after)
    failures += "\n holds:" + Describe(contents) + "\n expected:" + Describe(c.after);
  return failures.empty() ? "" : std::string("\n") + c.name + ":" + failures;
}

// Failures are returned as text instead of being reported with EXPECT, because this may run in a
// forked child whose test results the parent would never see.
std::string RunCases(const std::string& folder) {
  // New files get the mode 0666 leaves, as with most users' settings.
  const mode_t mask = ::umask(022);
  std::string failures;
  int n = 0;
  for (const SaveCase& c : SaveCases()) {
    const std::string caseFolder = folder + "/" + std::to_string(n++);
    ::mkdir(caseFolder.c_str(), 0755);
    // Catching here lets the later cases run and the umask be restored after a case that could not
    // be set up.
    try {
      failures += RunCase(caseFolder, c);
    } catch (const std::exception& e) {
      failures += std::string("\n") + c.name + ": " + e.what();
    }
  }
  ::umask(mask);
  return failures;
}

// Runs body as a user without privileges, so that permissions apply: here
// when the process has none, else in a child process that becomes the
// user "nobody". Returns what body returned, or nothing when root cannot
// become that user.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  // Kept apart from 0, all text sent, and 1, a short write, so that the parent can tell "cannot
  // try" from "failed".
  constexpr int kCannotDrop = 3;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // The user id goes last: once it is given up, the process no longer has the right to change
    // its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0)
      ::_exit(kCannotDrop);
    // The child leaves through _exit, so it neither returns into the test runner nor runs exit
    // handlers or flushes stdio buffers copied from the parent.
    const std::string text = body();
    const bool sent = ::write(channel[1], text.data(), text.size()) ==
                      static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  // Reading comes before waitpid: a child with more text than the pipe holds would block in write
  // while the parent waited for its exit. The end of file arrives because the parent's own write
  // end is already closed.
  const std::string text = ReadAll(channel[0]);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return std::nullopt;
  // A crash or short write gives nonempty text, which callers treat as a failure, unlike the empty
  // optional that makes them skip.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed" + text;
  return text;
}

TEST(SaveFileTest, EachKindOfTargetGetsTheContentsOrIsLeftAsItWas) {
  TempFolder folder;
  // The user who runs the cases owns the folder.
  if (const passwd* nobody = ::getpwnam("nobody"); ::geteuid() == 0 && nobody != nullptr) {
    ASSERT_EQ(::chown(folder.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  const std::optional<std::string> failures =
      RunUnprivileged([&] { return RunCases(folder.path()); });
  // No value means the cases never ran; an empty string means they ran and all passed.
  if (!failures)
    GTEST_SKIP() << "root cannot become the user nobody here, so permissions cannot be tried";
  EXPECT_TRUE(failures->empty()) << *failures;
}

TEST(SaveFileTest, ReplacementKeepsOwnerAndGroupWhereTheProcessMayGiveThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  TempFolder folder;
  const std::string path = folder.File("list");
  folder.Write("list", kOld);
  ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // Files that root creates belong to root, so a replacement shows nobody's user id only if
  // SaveFile hands it over.
  ASSERT_EQ(SaveFile(path, kNew), SaveResult::kSaved);
  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, nobody->pw_uid);
  EXPECT_EQ(status.st_gid, nobody->pw_gid);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(SaveFileTest, WritableFileOfAnotherUserInAStickyFolderIsWrittenInPlace) {
  // Only the owner may replace it there, as in /tmp.
  if (::geteuid() != 0) GTEST_SKIP() << "needs two users: runs as root, which becomes nobody";
  TempFolder folder;
  // With the sticky bit anyone may create files here, but an ordinary user may not rename over or
  // remove a file that belongs to someone else.
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  const std::string path = folder.File("list");
  folder.Write("list", kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  const std::optional<std::string> failures = RunUnprivileged([&] {
    std::string error;
    const SaveResult result = SaveFile(path, kNew, &error);
    return result == SaveResult::kSaved ? std::string() : error;
  });
  if (!failures) GTEST_SKIP() << "root cannot become the user nobody here";
  EXPECT_TRUE(failures->empty()) << *failures;
  const std::vector<Node> contents = Contents(folder.path(), {});
  ASSERT_EQ(contents.size(), 1u) << Describe(contents);
  EXPECT_EQ(Describe(contents[0]), Describe(File("list", kNew, 0666)));
  struct stat status;
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // Still root's file: a replacement made by the child would belong to nobody.
  EXPECT_EQ(status.st_uid, 0u);
}

TEST(SaveFileTest, LinkIntoProcWritesToTheOpenPipe) {
  // What /dev/stdout leads to when the standard output is a pipe.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // The link's text has the form "pipe:[number]", which is no usable path, so resolving it by
  // readlink leads nowhere while opening the link itself reaches the pipe.
  const std::string path = "/proc/self/fd/" + std::to_string(pipe[1]);
  EXPECT_EQ(SaveFile(path, kNew), SaveResult::kSaved);
  ::close(pipe[1]);
  // The write end had to be closed first, or this read would wait forever for more.
  EXPECT_EQ(ReadAll(pipe[0]), kNew);
  ::close(pipe[0]);
}

// Runs in a child process whose files may not grow beyond limit bytes, so
// that writes fail even for root.
void LimitFileSize(rlim_t limit) {
  // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, which
  // SaveFile can then report.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  setrlimit(RLIMIT_FSIZE, &size);
}

TEST(SaveFileDeathTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder.File("data");
  folder.Write("data", kOld);
  EXPECT_EXIT(
      {
        LimitFileSize(100);
        const SaveResult result = SaveFile(path, std::string(1000, 'x'));
        std::exit(result == SaveResult::kWriteFailed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // A single entry shows that the partly written new file is gone; at most 100 of its 1000 bytes
  // could be written.
  const std::vector<Node> contents = Contents(folder.path(), {});
  ASSERT_EQ(contents.size(), 1u) << Describe(contents);
  EXPECT_EQ(contents[0].text, kOld);
}

// Runs body in a child process; returns its exit code, or 128 + the signal
// that ended it.
int RunInChild(const std::function<int()>& body) {
  // Empties the stdio buffers before the fork, so that the child holds no copy of pending output
  // that could appear twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  // Only the low eight bits of the result reach the parent, so bodies should return small codes,
  // below 128 to stay distinct from signals.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// Makes the process the user nobody when it runs as root. False when it
// cannot.
bool DropPrivileges() {
  // Call it only in a child process: for root the change is permanent. On false the process may
  // already have lost its groups, so it should just exit.
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
         ::setuid(nobody->pw_uid) == 0;
}

TEST(SaveFileTest, EveryNameOfADescriptorWritesToItWhereItStands) {
  // The standard output appends to a file ("goiroku export DIC /dev/stdout
  // >> log"): the save goes after what the file held, and what the
  // process writes afterwards after the save.
  const struct {
    const char* name;
    const char* path;  // relative names are links made in the folder
    const char* link;
  } cases[] = {
      {"/dev/stdout", "/dev/stdout", nullptr},
      {"/dev/fd/1", "/dev/fd/1", nullptr},
      {"/proc/self/fd/1", "/proc/self/fd/1", nullptr},
      {"a link to /dev/stdout", "out", "/dev/stdout"},
      {"a link to /proc/self/fd/1", "out", "/proc/self/fd/1"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("log", "earlier\n");
    // The folder's expected names in sorted order. The link "out" joins them below and must
    // survive the save.
    std::vector<std::string> names = {"log"};
    if (c.link != nullptr) {
      ASSERT_EQ(::symlink(c.link, folder.File(c.path).c_str()), 0);
      names.push_back(c.path);
    }
    const std::string path = c.link != nullptr ? folder.File(c.path) : c.path;
    const std::string log = folder.File("log");
    // The codes tell the steps apart: 2 for a failed redirection, 1 for a failed save, 3 for a
    // failed write afterwards.
    const int exit = RunInChild([&] {
      const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
      if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) return 2;
      if (SaveFile(path, kNew) != SaveResult::kSaved) return 1;
      // Goes through the original descriptor. Had the save put a new file in place of "log", these
      // bytes would land in the old one and be missing from the text read below.
      return ::write(STDOUT_FILENO, "later", 5) == 5 ? 0 : 3;
    });
    EXPECT_EQ(exit, 0) << c.name;
    EXPECT_EQ(testing::ReadFile(log), std::string("earlier\n") + kNew + "later") << c.name;
    std::vector<std::string> held;
    for (const Node& node : Contents(folder.path(), {})) held.push_back(node.name);
    EXPECT_EQ(held, names) << c.name;
  }
}

TEST(SaveFileTest, ADescriptorThatIsNotOpenForWritingIsNotWritten) {
  TempFolder folder;
  folder.Write("log", kOld);
  const int fd = ::open(folder.File("log").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string error;
  // On Linux, opening such a name opens the file anew under the file's own permissions, so a plain
  // open for writing could succeed although the descriptor is read-only.
  EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(fd), kNew, &error),
            SaveResult::kCannotOpen);
  ::close(fd);
  // The same number now refers to a closed descriptor, which must be refused as well.
  EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(fd), kNew, &error),
            SaveResult::kCannotOpen);
  EXPECT_EQ(testing::ReadFile(folder.File("log")), kOld);
}

TEST(SaveFileTest, WritingInPlaceWithoutRoomLeavesTheOldFile) {
  // A folder that takes no new file, on a disk whose room ends at limit
  // bytes (here the process's file size limit stands for a full disk).
  const struct {
    const char* name;
    std::string old;
    std::string contents;
    rlim_t limit;
    SaveResult result;
  } cases[] = {
      {"new contents longer than the room", kOld, std::string(1000, 'n'), 100,
       SaveResult::kWriteFailed},
      {"new contents that fit in the room", kOld, std::string(90, 'n'), 100,
       SaveResult::kSaved},
      {"a write that fails all the same", std::string(1000, 'o'), std::string(500, 'n'), 100,
       SaveResult::kWriteFailed},
  };
  // With a limit of 100, the first case needs 1000 bytes and fails, and the second needs 90 and
  // fits. In the third the old file already has 1000 bytes, so 500 seem to have room, yet writing
  // stops at offset 100; the file must still read back as 1000 times 'o'.
  for (const auto& c : cases) {
    TempFolder folder;
    // The child may run as nobody, who must be able to pass through this folder to reach "dir".
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::string dir = folder.File("dir");
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    const std::string path = dir + "/list";
    folder.Write("dir/list", c.old);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // Comes after the file is written. Without write permission on the folder no new file can be
    // made beside the old one, which leaves only writing in place.
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    const int exit = RunInChild([&] {
      // 100 and 101 report a failed setup; other codes are the SaveResult itself, cast to int
      // below.
      if (!DropPrivileges()) return 100;
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{c.limit, c.limit};
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 101;
      return static_cast<int>(SaveFile(path, c.contents));
    });
    ::chmod(dir.c_str(), 0755);
    if (exit == 100) GTEST_SKIP() << "root cannot become the user nobody here";
    EXPECT_EQ(exit, static_cast<int>(c.result)) << c.name;
    // Either the whole new contents or the whole old ones, never a mixture.
    EXPECT_EQ(testing::ReadFile(path), c.result == SaveResult::kSaved ? c.contents : c.old)
        << c.name;
    EXPECT_EQ(Contents(dir, {}).size(), 1u) << c.name;
  }
}

TEST(SaveFileTest, SavesKilledMidwayNeitherPileUpNorStopLaterOnes) {
  TempFolder folder;
  const std::string path = folder.File("data");
  folder.Write("data", kOld);
  // More than any fixed number of names for new files would allow.
  for (int i = 0; i < 150; ++i) {
    const int exit = RunInChild([&] {
      // Killed by the signal when the new file reaches the limit.
      std::signal(SIGXFSZ, SIG_DFL);
      // The 1000 bytes cross this limit partway, so the signal strikes before the save can finish
      // or tidy up after itself.
      const rlimit size{100, 100};
      ::setrlimit(RLIMIT_FSIZE, &size);
      SaveFile(path, std::string(1000, 'x'));
      return 0;
    });
    // Proves that the child really died in the middle of a save; one that returned would give 0.
    ASSERT_EQ(exit, 128 + SIGXFSZ) << "save " << i;
  }
  EXPECT_EQ(testing::ReadFile(path), kOld);
  std::string error;
  ASSERT_EQ(SaveFile(path, kNew, &error), SaveResult::kSaved) << error;
  const std::vector<Node> contents = Contents(folder.path(), {});
  // One entry after 150 killed saves and a completed one: nothing the killed ones left behind may
  // remain.
  ASSERT_EQ(contents.size(), 1u) << Describe(contents);
  EXPECT_EQ(contents[0].text, kNew);
}

TEST(SaveFileTest, NamesAsLongAsTheFolderTakesAreSaved) {
  std::string kana;
  for (int i = 0; i < 85; ++i) kana += "あ";  // 255 bytes
  // 255 bytes is the usual limit for a name on Linux file systems, so a temporary name made by
  // lengthening the target's would be refused: 251 leaves four bytes to spare, 255 none.
  for (const std::string& name : {std::string(251, 'x'), std::string(255, 'y'), kana}) {
    for (const bool exists : {true, false}) {
      TempFolder folder;
      if (exists) folder.Write(name, kOld);
      std::string error;
      EXPECT_EQ(SaveFile(folder.File(name), kNew, &error), SaveResult::kSaved)
          << name.size() << " bytes: " << error;
      const std::vector<Node> contents = Contents(folder.path(), {});
      ASSERT_EQ(contents.size(), 1u) << Describe(contents);
      EXPECT_EQ(contents[0].name, name);
      EXPECT_EQ(contents[0].text, kNew);
    }
  }
}

TEST(SaveFileTest, SavesOfOneFileAtOnceEachLeaveItWhole) {
  TempFolder folder;
  const std::string path = folder.File("data");
  constexpr int kSavers = 4;
  constexpr int kSaves = 25;
  // Each saver's contents: large enough that writing takes a while.
  std::vector<std::string> contents;
  // 65536 bytes of a single letter per saver, so a mixture of two saves or a shortened one equals
  // none of the entries.
  for (int i = 0; i < kSavers; ++i) contents.push_back(std::string(1 << 16, static_cast<char>('a' + i)));
  // Threads only count, through atomics; the expectations are checked after they have been joined.
  std::atomic<int> failures{0};
  std::atomic<int> torn{0};
  std::vector<std::thread> savers;
  for (int i = 0; i < kSavers; ++i) {
    // The index is captured by value because the loop changes it while threads run. The rest is
    // captured by reference and outlives them thanks to the join below.
    savers.emplace_back([&, i] {
      for (int n = 0; n < kSaves; ++n) {
        if (SaveFile(path, contents[i]) != SaveResult::kSaved) ++failures;
        const std::string now = testing::ReadFile(path);
        // Another saver may have written in between, so any saver's complete contents are
        // accepted, not just this one's.
        if (std::find(contents.begin(), contents.end(), now) == contents.end()) ++torn;
      }
    });
  }
  for (std::thread& saver : savers) saver.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(torn, 0);
  // After 4 * 25 = 100 saves only "data" may be left, with no temporary file beside it.
  EXPECT_EQ(Contents(folder.path(), {}).size(), 1u);
}

}  // namespace
}  // namespace yomiran
