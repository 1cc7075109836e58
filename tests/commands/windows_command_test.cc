// The commands on Windows, started as a Windows program starts them: a
// UTF-16 command line (CreateProcessW), standard input and output through
// pipes. Texts in any script reach the commands whole, whatever the ANSI
// code page holds, and the output is the bytes the Linux commands write.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

struct Result {
  DWORD status = ~DWORD{0};
  std::string output;
};

// Runs command (a command line) with input on its standard input; environment
// is a block of NUL-terminated "NAME=value" strings, or null for this
// process's own.
Result RunCommand(std::wstring command, const std::string& input,
           const wchar_t* environment = nullptr) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE inRead, inWrite, outRead, outWrite;
  EXPECT_TRUE(CreatePipe(&inRead, &inWrite, &inherit, 0));
  EXPECT_TRUE(CreatePipe(&outRead, &outWrite, &inherit, 0));
  SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead;
  startup.hStdOutput = outWrite;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  Result result;
  const BOOL started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT,
                                      const_cast<wchar_t*>(environment), nullptr, &startup,
                                      &process);
  CloseHandle(inRead);
  CloseHandle(outWrite);
  if (started) {
    std::thread writer([&] {
      DWORD written;
      WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
      CloseHandle(inWrite);
    });
    char buffer[4096];
    DWORD read;
    while (ReadFile(outRead, buffer, sizeof buffer, &read, nullptr) && read > 0)
      result.output.append(buffer, read);
    writer.join();
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  } else {
    ADD_FAILURE() << "CreateProcessW: " << GetLastError();
    CloseHandle(inWrite);
  }
  CloseHandle(outRead);
  return result;
}

// An ASCII path as the command line takes it, quoted.
std::wstring Quoted(const char* path) {
  std::wstring wide = L"\"";
  for (const char* p = path; *p != '\0'; ++p) wide += static_cast<wchar_t>(*p);
  return wide + L"\"";
}

std::wstring Yomiran(const std::wstring& arguments) {
  return Quoted(YOMIRAN_COMMAND) + L" --dic " + Quoted(YOMIRAN_SYSTEM_DICTIONARY_DIR) + L" " +
         arguments;
}

TEST(WindowsCommandTest, TextArgumentsReachTheCommandWhole) {
  EXPECT_EQ(RunCommand(Yomiran(L"雨です。 今日は良い天気です。"), "").output,
            "ア'メデ_ス。\nキョ'ーワ/ヨ'イ/テ'ンキデ_ス。\n");
  // Characters the ANSI code page (932 here) lacks, which the C library's
  // argv would hold as "?": the JSON form gives the text back as it came.
  const Result result = RunCommand(Yomiran(L"--format json é𠮷"), "");
  EXPECT_EQ(result.status, 0u);
  EXPECT_EQ(result.output.rfind("{\"input\":\"é𠮷\",", 0), 0u) << result.output;
}

TEST(WindowsCommandTest, StandardStreamsCarryBytesUnchanged) {
  // LF alone after each line, CR LF read as a line end, and a Ctrl-Z byte
  // that ends no input.
  const Result result = RunCommand(Yomiran(L""), "雨です。\r\n\x1a\n今日は良い天気です。\n");
  EXPECT_EQ(result.status, 0u);
  EXPECT_EQ(result.output, "ア'メデ_ス。\n\nキョ'ーワ/ヨ'イ/テ'ンキデ_ス。\n");
}

TEST(WindowsCommandTest, GoirokuChecksAWordGivenInUtf16) {
  const Result result = RunCommand(Quoted(GOIROKU_COMMAND) + L" check 東京 トーキョー 7", "");
  EXPECT_EQ(result.status, 0u);
  EXPECT_EQ(result.output, "OK\n");
}

}  // namespace
