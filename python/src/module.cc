// yomiran._yomiran: the converter and the user-dictionary functions for
// Python. The package's modules (python/yomiran) build the public names on
// these; failures raise the package's exception classes (yomiran._errors).
#include <pybind11/pybind11.h>

#include <memory>
#include <mutex>
#include <string>

#include "Goiroku.h"
#include "Yomiran.h"
#include "converter/core/dictionary_loader.h"
#include "python/src/converter.h"
#include "tools/yomiran/result_text.h"

namespace py = pybind11;
using yomiran::python::Converter;

namespace {

// Raises the exception class name of yomiran._errors with code and message.
[[noreturn]] void Raise(const char* name, int code, const std::string& message) {
  py::object type = py::module_::import("yomiran._errors").attr(name);
  py::object error = type(code, message);
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

[[noreturn]] void RaiseConverterError(int code, const std::string& detail = "") {
  std::string message = yomiran::ResultText(code);
  if (!detail.empty()) message += ": " + detail;
  Raise("ConverterError", code, message);
}

void RejectNul(const std::string& text, const char* what) {
  if (text.find('\0') != std::string::npos)
    throw py::value_error(std::string(what) + " contains a NUL character");
}

std::unique_ptr<Converter> OpenConverter(const std::string& folder,
                                         const std::string& userPath) {
  RejectNul(folder, "the dictionary folder");
  RejectNul(userPath, "the user dictionary path");
  auto converter = std::make_unique<Converter>();
  int code;
  {
    py::gil_scoped_release unlocked;
    code = converter->Open(folder, userPath);
  }
  if (code == Converter::kUnreadableUserDictionary) {
    PyErr_SetString(PyExc_OSError, ("cannot read the user dictionary " + userPath).c_str());
    throw py::error_already_set();
  }
  if (code != YOMIRAN_OK) {
    // The codes of the 300s are about the user dictionary.
    const std::string file =
        code < 300 ? yomiran::DictionaryPath(folder.c_str(), "ymdic.bin")
        : userPath.empty() ? yomiran::DictionaryPath(folder.c_str(), "ym_user.dic")
                           : userPath;
    RaiseConverterError(code, file);
  }
  return converter;
}

std::string ConvertText(Converter& converter, const std::string& text) {
  RejectNul(text, "the text");
  std::string phonetic;
  int code;
  {
    py::gil_scoped_release unlocked;
    code = converter.Convert(text, &phonetic);
  }
  if (code != YOMIRAN_OK) RaiseConverterError(code);
  return phonetic;
}

// The calls of the user-dictionary library must not overlap (its last-error
// text is one global): one at a time, with the text read under the same lock.
std::mutex userDictionaryLock;

template <typename Call>
void CallUserDictionary(Call call) {
  int code;
  std::string message;
  {
    py::gil_scoped_release unlocked;
    std::lock_guard<std::mutex> lock(userDictionaryLock);
    code = call();
    if (code != GOIROKU_OK) message = Goiroku_GetLastError();
  }
  if (code != GOIROKU_OK) Raise("UserDictionaryError", code, message);
}

}  // namespace

PYBIND11_MODULE(_yomiran, m) {
  m.doc() = "The compiled part of the yomiran package; use the package instead.";
  m.attr("__version__") = YOMIRAN_VERSION;

  py::class_<Converter>(m, "Converter")
      .def(py::init(&OpenConverter), py::arg("dic_dir"), py::arg("user_dic"))
      .def(
          "phonetic",
          [](Converter& self, const std::string& text, const std::string& numbers) {
            if (numbers != "tags")
              throw py::value_error("numbers must be 'tags', not '" + numbers + "'");
            return ConvertText(self, text);
          },
          py::arg("text"), py::arg("numbers") = "tags",
          "The phonetic string of text: katakana morae, ' after the accented\n"
          "mora, / and + between accent phrases, pauses, sentence marks and\n"
          "number tags (numbers='tags').");

  m.def(
      "import_word_list",
      [](const std::string& dicPath, const std::string& csvPath) {
        CallUserDictionary([&] { return Goiroku_Import(dicPath.c_str(), csvPath.c_str()); });
      },
      py::arg("dic_path"), py::arg("csv_path"));
  m.def(
      "export_word_list",
      [](const std::string& dicPath, const std::string& csvPath) {
        CallUserDictionary([&] { return Goiroku_Export(dicPath.c_str(), csvPath.c_str()); });
      },
      py::arg("dic_path"), py::arg("csv_path"));
  m.def(
      "check_entry",
      [](const std::string& surface, const std::string& reading, int32_t pos) {
        CallUserDictionary(
            [&] { return Goiroku_Check(surface.c_str(), reading.c_str(), pos); });
      },
      py::arg("surface"), py::arg("reading"), py::arg("pos"));
}
