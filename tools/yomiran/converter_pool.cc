#include "tools/yomiran/converter_pool.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace yomiran {
namespace {

bool ReadFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *bytes = content.str();
  return static_cast<bool>(in) || in.eof();
}

std::string Join(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

Conversion ConvertText(ConverterHandle* handle, const std::string& text) {
  Conversion result;
  // A phonetic string is rarely more than a few times its text; the buffer
  // grows when it does not fit (105), up to a bound where 105 means no path.
  const size_t limit = 64 * text.size() + 4096;
  for (size_t size = 8 * text.size() + 256;; size *= 4) {
    std::string buffer(std::min(size, limit), '\0');
    result.code = Yomiran_Convert_utf8(handle, text.c_str(), &buffer[0],
                                       static_cast<uint32_t>(buffer.size()));
    if (result.code == YOMIRAN_OK) {
      result.phonetic = buffer.c_str();
      return result;
    }
    if (result.code != YOMIRAN_ERR_NO_PATH_OR_SIZE || size >= limit) return result;
  }
}

ConverterPool::~ConverterPool() {
  for (ConverterHandle* handle : instances_) Yomiran_Release(handle);
}

int ConverterPool::Open(const std::string& folder, int threads) {
  int code = 0;
  ConverterHandle* check = Yomiran_Create(folder.c_str(), &code);
  if (check == nullptr) return code;
  Yomiran_Release(check);

  if (!ReadFile(Join(folder, "ymdic.bin"), &systemImage_))
    return YOMIRAN_ERR_SYSTEM_DIC_LOAD;
  const bool hasUser = ReadFile(Join(folder, "ym_user.dic"), &userImage_);
  for (int i = 0; i < threads; ++i) {
    ConverterHandle* handle = Yomiran_Create_Ptr(
        systemImage_.data(), hasUser ? userImage_.data() : nullptr, &code);
    if (handle == nullptr) return code;
    instances_.push_back(handle);
  }
  return YOMIRAN_OK;
}

std::vector<Conversion> ConverterPool::ConvertAll(const std::vector<std::string>& texts) {
  std::vector<Conversion> results(texts.size());
  const size_t workers = std::min(instances_.size(), texts.size());
  auto work = [&](size_t worker) {
    for (size_t i = worker; i < texts.size(); i += workers)
      results[i] = ConvertText(instances_[worker], texts[i]);
  };
  std::vector<std::thread> threads;
  for (size_t w = 1; w < workers; ++w) threads.emplace_back(work, w);
  if (workers > 0) work(0);
  for (std::thread& t : threads) t.join();
  return results;
}

}  // namespace yomiran
