// yomiran: converts Japanese text to phonetic strings from the command line,
// and speaks it.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "base/file_reader.h"
#include "base/narrow_path.h"
#include "base/utf8.h"
#include "converter/core/result_text.h"
#include "save_file/save_file.h"
#include "speech/sentence_speech.h"
#include "speech/speech_output.h"
#include "speech/synthesizer.h"
#include "tools/console/console.h"
#include "tools/yomiran/command_line.h"
#include "tools/yomiran/converter_pool.h"
#include "tools/yomiran/line_pipeline.h"
#include "tools/yomiran/output_format.h"

namespace {

using yomiran::LineResult;
using yomiran::Options;

// The folder of the running program.
std::string ProgramFolder(const char* argv0) {
  std::string path;
#if defined(_WIN32)
  char buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) path.assign(buffer, length);
#else
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length > 0 && static_cast<size_t>(length) < sizeof buffer) path.assign(buffer, length);
#endif
  if (path.empty()) path = argv0;
  const size_t end = yomiran::LastPathSeparator(path);
  return end == std::string::npos ? "." : path.substr(0, end);
}

// Whether path is a regular file that opens (a FIFO is not waited on).
bool Exists(const std::string& path) {
  yomiran::FileReadResult result;
  FILE* file = yomiran::OpenRegularFile(path, &result);
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// --dic, else $YOMIRAN_DIC unless it is empty, else the installed data
// folder, else the build tree's dictionary folder.
std::string DictionaryFolder(const Options& options, const char* argv0) {
  if (!options.dictionary.empty()) return options.dictionary;
  const char* fromEnvironment = std::getenv("YOMIRAN_DIC");
  if (fromEnvironment != nullptr && fromEnvironment[0] != '\0') return fromEnvironment;
  const std::string program = ProgramFolder(argv0);
  for (const char* relative : {"../share/yomiran", "../dic"}) {
    const std::string folder = yomiran::JoinPath(program, relative);
    if (Exists(yomiran::JoinPath(folder, "ymdic.bin"))) return folder;
  }
  return yomiran::JoinPath(program, "../share/yomiran");
}

// Converts one input line (a TEXT argument, or a line of standard input
// without its line end), and speaks it with synthesizer when it is not
// null. where names it in messages: "line 3", "text 2".
LineResult ConvertLine(yomiran::Converter& converter, yomiran::Synthesizer* synthesizer,
                       const Options& options, const std::string& where, std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  LineResult result;
  // In a tsv line, the text is the second field; the id goes back out as it
  // came, and the fields after the text are not read.
  size_t textStart = 0;
  size_t textEnd = line.size();
  if (options.tsv) {
    const size_t tab = line.find('\t');
    result.output = line.substr(0, tab) + '\t';
    textStart = tab == std::string::npos ? line.size() : tab + 1;
    textEnd = std::min(line.find('\t', textStart), line.size());
  }
  const std::string text = line.substr(textStart, textEnd - textStart);

  const size_t invalid = yomiran::FindInvalidUtf8(text.data(), text.size());
  const size_t nul = text.find('\0');
  if (invalid < text.size() || nul != std::string::npos) {
    const bool badByte = invalid < text.size();
    result.error = "yomiran: " + where + ": " +
                   (badByte ? "not valid UTF-8" : "holds a NUL byte") + " (byte " +
                   std::to_string(textStart + (badByte ? invalid : nul) + 1) + ")";
    return result;
  }
  std::string formatted;
  std::string error;
  bool written = false;
  // Without speech, which needs the whole sentence, a long text is rendered
  // part by part as it is converted.
  const std::unique_ptr<yomiran::SentenceRenderer> renderer =
      synthesizer == nullptr
          ? yomiran::MakeFormatRenderer(options.format, options.numbers, text, &formatted)
          : nullptr;
  converter.set_part_renderer(renderer.get());
  const int code = converter.ConvertUtf8(text, [&](const std::u16string& phonetic) {
    if (synthesizer != nullptr) {
      std::u16string input;
      yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &input);
      yomiran::Speech speech;
      written = yomiran::SpeakSentence(input, converter.sentence(), yomiran::Voicing(),
                                       synthesizer, &speech, &error);
      if (!written) return 0;
      result.samples = std::move(speech.samples);
      if (options.format == yomiran::OutputFormat::kTimings) {
        formatted = yomiran::TimingLines(speech);
        return 0;
      }
    }
    written = yomiran::FormatConversion(options.format, options.numbers, text, phonetic,
                                        converter.sentence(), renderer.get(), &formatted,
                                        &error);
    return 0;
  });
  converter.set_part_renderer(nullptr);
  if (code != 0) {
    result.error = "yomiran: " + where + ": " + std::to_string(code) + ": " +
                   yomiran::ResultText(code);
    return result;
  }
  if (!written) {
    result.error = "yomiran: " + where + ": " + error;
    result.samples.clear();
    return result;
  }
  if (yomiran::WritesLines(options.format)) {
    // Every line of the text carries the id; an empty line ends the text.
    // Without an id, a text without lines is that empty line alone, so that
    // the texts can still be told apart by their empty lines.
    if (formatted.empty() && result.output.empty()) return result;
    formatted += '\n';
    if (!result.output.empty()) {
      const std::string id = result.output;
      size_t start = 0;
      for (size_t end = formatted.find('\n'); end != std::string::npos;
           end = formatted.find('\n', start)) {
        if (start > 0) result.output += id;
        result.output.append(formatted, start, end + 1 - start);
        start = end + 1;
      }
      return result;
    }
  }
  // The output is the formatted text itself when there is no id before it
  // (a long text's output is not copied).
  if (result.output.empty()) {
    result.output.swap(formatted);
  } else {
    result.output += formatted;
  }
  return result;
}

// Whether standard input holds nothing more than what was read: nothing in
// its buffer, and nothing waiting in the file or pipe behind it as far as
// the system tells.
bool InputIdle() { return std::cin.rdbuf()->in_avail() <= 0; }

// The threads that convert: as many as asked for, but no more than the
// processors, since more only take turns and hand lines back and forth.
int ConvertingThreads(int asked) {
  const unsigned processors = std::thread::hardware_concurrency();
  return processors == 0 ? asked : std::min(asked, static_cast<int>(processors));
}

}  // namespace

int main(int argc, char** argv) {
  // Standard input is read through std::cin alone; the outputs go through C
  // streams.
  std::ios::sync_with_stdio(false);
  yomiran::UseBinaryStandardStreams();
  // The texts in UTF-8; the paths as the libraries take them.
  const std::vector<std::string> arguments = yomiran::Utf8Arguments(argc, argv);
  std::vector<const char*> argumentPointers;
  for (const std::string& argument : arguments) argumentPointers.push_back(argument.c_str());
  Options options;
  const std::string wrong = yomiran::ParseCommandLine(
      static_cast<int>(argumentPointers.size()), argumentPointers.data(), &options);
  if (!wrong.empty()) {
    yomiran::WriteText(stderr, "yomiran: " + wrong + "\n");
    return 2;
  }
  if (options.action == Options::Action::kHelp) {
    yomiran::WriteText(stdout, yomiran::kUsage);
    return 0;
  }
  if (options.action == Options::Action::kVersion) {
    std::printf("yomiran %s\n", YOMIRAN_VERSION);
    return 0;
  }
  options.dictionary = yomiran::NarrowPath(options.dictionary);
  options.userDictionary = yomiran::NarrowPath(options.userDictionary);
  options.wave = yomiran::NarrowPath(options.wave);
  options.voice = yomiran::NarrowPath(options.voice);

  const std::string folder = DictionaryFolder(options, argv[0]);
  const int threads = ConvertingThreads(options.threads);
  yomiran::ConverterPool pool;
  const std::string failure = pool.Open(folder, options.userDictionary, threads);
  if (!failure.empty()) {
    yomiran::WriteText(stderr, "yomiran: " + failure + "\n");
    return 2;
  }
  // The output is written in large blocks, and flushed whenever the input
  // has nothing more waiting. (Without a buffer of its own, the C library
  // keeps its block size of a few kilobytes.)
  static char outputBuffer[1 << 16];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  // A synthesizer a converting thread, each with the voice.
  const bool speaks = yomiran::Speaks(options);
  std::vector<std::unique_ptr<yomiran::Synthesizer>> synthesizers;
  for (int i = 0; speaks && i < threads; ++i) {
    synthesizers.push_back(std::make_unique<yomiran::Synthesizer>());
    std::string error;
    if (!yomiran::LoadChosenVoice(options.voice, synthesizers.back().get(), &error)) {
      yomiran::WriteText(stderr, "yomiran: voice: " + error + "\n");
      return 2;
    }
  }
  const auto synthesizer = [&](size_t worker) {
    return speaks ? synthesizers[worker].get() : nullptr;
  };
  for (int i = 0; i < threads; ++i) {
    pool.instance(static_cast<size_t>(i))
        .set_words(yomiran::NeedsWords(options.format) || speaks);
  }
  // The speech of the texts so far, one after the other, for --wav; let go
  // of once a text fails, since the file is not written then.
  yomiran::Speech wave;
  if (speaks) wave.sampleRate = synthesizers.front()->sampleRate();
  bool waveTooLong = false;

  const bool fromArguments = !options.texts.empty();
  bool allConverted = true;  // written by one thread at a time
  const auto where = [&](size_t number) {
    return (fromArguments ? "text " : "line ") + std::to_string(number);
  };
  const auto write = [&](const LineResult& result) {
    if (!result.error.empty()) {
      allConverted = false;
      // The lines before it come first, where both streams go to one place.
      std::fflush(stdout);
      yomiran::WriteText(stderr, result.error + "\n");
      wave.samples = std::vector<int16_t>();
    }
    if (!options.wave.empty() && allConverted && !waveTooLong) {
      waveTooLong = result.samples.size() > yomiran::kMaxWaveSamples - wave.samples.size();
      if (waveTooLong)
        wave.samples = std::vector<int16_t>();
      else
        wave.samples.insert(wave.samples.end(), result.samples.begin(), result.samples.end());
    }
    if (options.writesResults) {
      yomiran::WriteText(stdout, result.output);
      yomiran::WriteText(stdout, "\n");
      // A failed text of a form of several lines is, in tsv, its id and the
      // empty line that ends every text (without an id, its empty line).
      if (!result.error.empty() && options.tsv && yomiran::WritesLines(options.format))
        yomiran::WriteText(stdout, "\n");
    }
  };
  if (threads == 1) {
    // One thread converts each line as it is read.
    size_t number = 0;
    const auto convert = [&](std::string line) {
      write(ConvertLine(pool.instance(0), synthesizer(0), options, where(++number),
                        std::move(line)));
    };
    if (fromArguments) {
      for (const std::string& text : options.texts) convert(text);
    } else {
      std::string line;
      while (std::getline(std::cin, line)) {
        convert(std::move(line));
        if (InputIdle()) std::fflush(stdout);
      }
    }
  } else {
    yomiran::LinePipeline pipeline(
        static_cast<size_t>(threads), 64 * static_cast<size_t>(threads),
        [&](size_t worker, size_t number, const std::string& line) {
          return ConvertLine(pool.instance(worker), synthesizer(worker), options, where(number),
                             line);
        },
        write, [] { std::fflush(stdout); });
    if (fromArguments) {
      for (const std::string& text : options.texts) pipeline.Push(text, false);
    } else {
      std::string line;
      while (std::getline(std::cin, line)) pipeline.Push(std::move(line), InputIdle());
    }
    pipeline.Finish();
  }

  int status = allConverted ? 0 : 1;
  if (std::cin.bad()) {
    std::fputs("yomiran: standard input: read error\n", stderr);
    status = 1;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "yomiran: standard output: %s\n", std::strerror(errno));
    status = 1;
  }
  if (!options.wave.empty()) {
    if (waveTooLong) {
      yomiran::WriteText(stderr, "yomiran: " + options.wave +
                                     ": not written: the speech is too long for a WAVE file\n");
      return 2;
    }
    if (status != 0) {
      yomiran::WriteText(stderr, "yomiran: " + options.wave +
                                     ": not written, since not every text was spoken\n");
      return status;
    }
    // The files the speech was made from are never written over.
    std::vector<std::string> sources = {yomiran::ChooseVoicePath(options.voice),
                                        yomiran::JoinPath(folder, "ymdic.bin"),
                                        options.userDictionary.empty()
                                            ? yomiran::JoinPath(folder, "ym_user.dic")
                                            : options.userDictionary};
    if (!fromArguments) sources.push_back("/dev/stdin");
    std::string error;
    if (yomiran::SaveFile(options.wave, yomiran::WaveFile(wave), &error, sources) !=
        yomiran::SaveResult::kSaved) {
      yomiran::WriteText(stderr, "yomiran: " + error + "\n");
      return 2;
    }
  }
  return status;
}
