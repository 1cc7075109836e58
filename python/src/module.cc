// yomiran._yomiran: the converter and the user-dictionary functions for
// Python. The package's modules (python/yomiran) build the public names on
// these; failures raise the package's exception classes (yomiran._errors).
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "Goiroku.h"
#include "Yomiran.h"
#include "base/file_reader.h"
#include "base/utf8.h"
#include "converter/core/result_text.h"
#include "dictionary/pos_class.h"
#include "notation/kana_respellings.h"
#include "notation/mora_spelling.h"
#include "notation/openjtalk_features.h"
#include "notation/openjtalk_labels.h"
#include "notation/renderers.h"
#include "python/src/converter.h"
#include "speech/sentence_speech.h"
#include "speech/synthesizer.h"
#include "wordlist/part_of_speech.h"

namespace py = pybind11;
using yomiran::PhoneticSentence;
using yomiran::python::Converter;

namespace {

// Raises the exception class name of yomiran._errors with code and message.
[[noreturn]] void Raise(const char* name, int code, const std::string& message) {
  // Needs the interpreter lock, as it works on Python objects throughout. Callers therefore leave
  // their unlocked scope first and raise from the code and message they kept.
  py::object type = py::module_::import("yomiran._errors").attr(name);
  py::object error = type(code, message);
  PyErr_SetObject(type.ptr(), error.ptr());
  // error_already_set takes over the error that is set in the interpreter at that moment, so
  // PyErr_SetObject has to come directly before it.
  throw py::error_already_set();
}

// The detail is the path at fault when opening fails and the renderer's message when rendering
// fails. When it is empty, the code's own text stands without a colon.
[[noreturn]] void RaiseConverterError(int code, const std::string& detail) {
  std::string message = yomiran::ResultText(code);
  if (!detail.empty()) message += ": " + detail;
  Raise("ConverterError", code, message);
}

// A Python string may hold a NUL, and a conversion ends at the first one. Raising ValueError here
// keeps the rest of a text from being dropped without notice.
void RejectNul(const std::string& text, const char* what) {
  if (text.find('\0') != std::string::npos)
    throw py::value_error(std::string(what) + " contains a NUL character");
}

std::unique_ptr<Converter> OpenConverter(const std::string& folder,
                                         const std::string& userPath) {
  RejectNul(folder, "the dictionary folder");
  RejectNul(userPath, "the user dictionary path");
  // The converter holds a mutex and so cannot be moved. It is made on the heap, and the Python
  // object takes over the pointer.
  auto converter = std::make_unique<Converter>();
  int code;
  yomiran::FileProblem problem;
  {
    // Other Python threads run while the dictionaries are read. Inside this scope only C++ values
    // may be touched, which is why the code and the problem are kept in locals and turned into
    // exceptions after it.
    py::gil_scoped_release unlocked;
    code = converter->Open(folder, userPath, &problem);
  }
  // Tested before the general check below, which would otherwise turn this code into a
  // ConverterError as well.
  if (code == yomiran::kUnreadableUserDictionary) {
    // FileNotFoundError, PermissionError and their kin, by the errno.
    const py::object error = py::reinterpret_borrow<py::object>(PyExc_OSError)(
        problem.error, yomiran::ReadFailureCause(problem.read, problem.error), problem.path);
    // The object may belong to a subclass of OSError. Python takes the exception's type from the
    // object itself, so naming the base class is enough for an except clause on the subclass to
    // match.
    PyErr_SetObject(PyExc_OSError, error.ptr());
    throw py::error_already_set();
  }
  if (code != YOMIRAN_OK) RaiseConverterError(code, problem.path);
  return converter;
}

// Converts text and makes one form of the result with the interpreter lock
// released: render(phonetic, sentence, &out, &error) returns false with a
// message when it cannot (an internal failure, 100).
template <typename Output, typename Render>
Output ConvertTo(Converter& converter, const std::string& text, Render render,
                 bool words = false) {
  RejectNul(text, "the text");
  Output out{};
  int code;
  std::string error;
  {
    py::gil_scoped_release unlocked;
    // The callback runs while the converter's lock is held, and its two arguments die when it
    // returns. Whatever is needed later must therefore be copied into out, and the callback must
    // not touch Python objects.
    code = converter.Convert(text, words, [&](const std::u16string& phonetic,
                                       const PhoneticSentence& sentence) {
      return render(phonetic, sentence, &out, &error) ? YOMIRAN_OK : YOMIRAN_ERR_INTERNAL;
    });
  }
  // When the conversion itself fails, render has not run and error is still empty, so the message
  // is the code's text alone.
  if (code != YOMIRAN_OK) RaiseConverterError(code, error);
  return out;
}

// A render function over the sentence of the conversion.
template <typename Output, typename Renderer>
auto FromSentence(Renderer renderer) {
  // Output cannot be deduced from the renderer and is named by the caller. The renderer is
  // captured by value, so the returned function does not depend on this call's argument.
  return [renderer](const std::u16string&, const PhoneticSentence& sentence, Output* out,
                    std::string* error) { return renderer(sentence, out, error); };
}

// The phonetic string already carries its number tags, so the 'tags' form is only a change of
// encoding and cannot fail.
bool RenderUtf8(const std::u16string& phonetic, const PhoneticSentence&, std::string* out,
                std::string*) {
  *out = yomiran::Utf8(phonetic);
  return true;
}

bool RenderSpokenUtf8(const PhoneticSentence& sentence, std::string* out, std::string* error) {
  std::u16string spoken;
  // On failure *out stays untouched and the renderer's message travels through error to the
  // ConverterError.
  if (!yomiran::RenderSpokenPhonetic(sentence, &spoken, error)) return false;
  *out = yomiran::Utf8(spoken);
  return true;
}

// The features as pyopenjtalk's run_frontend gives them: a dict per word,
// its keys in pyopenjtalk's order.
py::list FeatureDicts(const std::vector<yomiran::OpenJTalkFeature>& features) {
  // Creates Python objects, so it runs after ConvertTo has taken the interpreter lock back. Python
  // dicts keep the order of insertion, which makes the order of the lines below the order of the
  // keys.
  py::list list;
  for (const yomiran::OpenJTalkFeature& f : features) {
    py::dict dict;
    dict["string"] = f.string;
    dict["pos"] = f.pos;
    dict["pos_group1"] = f.posGroup1;
    dict["pos_group2"] = f.posGroup2;
    dict["pos_group3"] = f.posGroup3;
    dict["ctype"] = f.ctype;
    dict["cform"] = f.cform;
    dict["orig"] = f.orig;
    dict["read"] = f.read;
    dict["pron"] = f.pron;
    dict["acc"] = f.acc;
    dict["mora_size"] = f.moraSize;
    dict["chain_rule"] = f.chainRule;
    dict["chain_flag"] = f.chainFlag;
    list.append(std::move(dict));
  }
  return list;
}

// The features of a list of dicts with pyopenjtalk's keys; KeyError for a
// key missing, TypeError for a value of another type.
std::vector<yomiran::OpenJTalkFeature> FeaturesOfDicts(const py::iterable& dicts) {
  std::vector<yomiran::OpenJTalkFeature> features;
  for (const py::handle item : dicts) {
    const py::object dict = py::reinterpret_borrow<py::object>(item);
    // Reads one key into a field, whose type decides what the value is cast to. The lookup stands
    // outside the try, so a missing key keeps its own KeyError and only a failed cast becomes a
    // TypeError.
    auto value = [&dict, &features](const char* key, auto* field) {
      const py::object v = dict[key];
      try {
        *field = v.cast<std::remove_pointer_t<decltype(field)>>();
      } catch (const py::cast_error&) {
        // The entry being filled is already in features, so its index is size() - 1: a string
        // under "acc" in the third dict reads "feature 2: acc is str".
        throw py::type_error("feature " + std::to_string(features.size() - 1) + ": " + key +
                             " is " + py::str(py::type::of(v).attr("__name__")).cast<std::string>());
      }
    };
    // Added before any value is read, since the error text counts on it. The reference holds only
    // until the next emplace_back, which may move the entries.
    yomiran::OpenJTalkFeature& f = features.emplace_back();
    value("string", &f.string);
    value("pos", &f.pos);
    value("pos_group1", &f.posGroup1);
    value("pos_group2", &f.posGroup2);
    value("pos_group3", &f.posGroup3);
    value("ctype", &f.ctype);
    value("cform", &f.cform);
    value("orig", &f.orig);
    value("read", &f.read);
    value("pron", &f.pron);
    value("acc", &f.acc);
    value("mora_size", &f.moraSize);
    value("chain_rule", &f.chainRule);
    value("chain_flag", &f.chainFlag);
  }
  return features;
}

// The features of text's words, from the sentence the converter made.
bool TextFeatures(const std::string& text, const PhoneticSentence& sentence,
                  std::vector<yomiran::OpenJTalkFeature>* out, std::string* error) {
  // The words' spans count UTF-16 units, so the text has to be in that form before they can index
  // it.
  std::u16string units;
  yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &units);
  return yomiran::DescribeOpenJTalkFeatures(units, sentence, out, error);
}

// The word-list number (0-27) of a part of speech named as in the system
// dictionary's pos-id.def ("名詞,固有名詞,人名,一般"), or -1 when no number
// has it.
int PartOfSpeechNumber(const std::string& name) {
  const yomiran::PosClass posClass = yomiran::PosClassNamed(name);
  if (posClass == yomiran::kNoPosClass) return -1;
  // Counts upwards, so the lowest number is the answer if several share the class.
  for (int number = 0; number < yomiran::kPartOfSpeechCount; ++number)
    if (yomiran::PartOfSpeechOf(number).posClass == posClass) return number;
  return -1;
}

// The morae of text (katakana) as the mora-code table spells them, a
// spelling the table lacks (ヴァ, ヲ, ヂ) by its respelling (バ, オ, ジ), as
// the word list reads it; null when some of text is no mora.
py::object KatakanaMorae(const std::string& text) {
  std::u16string units;
  yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &units);
  std::u16string_view rest = units;
  py::list morae;
  // Each round takes one spelling off the front, the longest that either the mora table or a
  // respelling offers. At equal length the mora table wins, as the comparison is strict. For ヴァ, a
  // respelling of two units beats a table match of none or one.
  while (!rest.empty()) {
    const yomiran::MoraMatch match = yomiran::MatchMora(rest);
    const yomiran::KanaRespelling* respelled = nullptr;
    for (const yomiran::KanaRespelling& respelling : yomiran::KanaRespellings())
      if (rest.substr(0, respelling.spelling.size()) == respelling.spelling &&
          respelling.spelling.size() > (respelled ? respelled->spelling.size() : match.length))
        respelled = &respelling;
    if (respelled != nullptr) {
      // A reading may hold several morae, and each becomes an item of its own. The loop relies on
      // readings being made up of morae that MatchMora knows, since a match of length zero would
      // not shorten the reading.
      for (std::u16string_view reading = respelled->reading; !reading.empty();) {
        const yomiran::MoraMatch part = yomiran::MatchMora(reading);
        morae.append(yomiran::Utf8(std::u16string(reading.substr(0, part.length))));
        reading.remove_prefix(part.length);
      }
      // Advances by the spelling, not by the reading, whose length can differ: ヴァ takes two units
      // off the text while its reading バ has one.
      rest.remove_prefix(respelled->spelling.size());
      continue;
    }
    // Comes after the respellings, so that a spelling the table lacks has had its chance. A
    // devoiced match is refused too, and the morae gathered so far are dropped.
    if (match.length == 0 || match.devoiced) return py::none();
    morae.append(yomiran::Utf8(std::u16string(rest.substr(0, match.length))));
    rest.remove_prefix(match.length);
  }
  // Empty text never enters the loop and gives an empty list, not None.
  return std::move(morae);
}

// Separate from Raise because SpeechError is built from a message alone, without a code.
[[noreturn]] void RaiseSpeechError(const std::string& message) {
  py::object type = py::module_::import("yomiran._errors").attr("SpeechError");
  py::object error = type(message);
  PyErr_SetObject(type.ptr(), error.ptr());
  throw py::error_already_set();
}

// A synthesizer with its voice, and a lock, so that threads sharing one
// take turns.
struct Synthesizer {
  yomiran::Synthesizer synthesizer;
  // In speak it is taken while the converter's lock is held, in synthesize without it. Code that
  // needs both must keep that order, converter first, or two threads could wait for each other.
  std::mutex mutex;
};

std::unique_ptr<Synthesizer> OpenSynthesizer(const std::string& voicePath) {
  RejectNul(voicePath, "the voice path");
  auto synthesizer = std::make_unique<Synthesizer>();
  std::string error;
  bool loaded;
  {
    py::gil_scoped_release unlocked;
    loaded = yomiran::LoadChosenVoice(voicePath, &synthesizer->synthesizer, &error);
  }
  if (!loaded) RaiseSpeechError(error);
  return synthesizer;
}

// Both callers run this before they take a lock or convert anything, so a bad value raises
// ValueError without any work done.
yomiran::Voicing CheckedVoicing(double speed, double halfTone) {
  const yomiran::Voicing voicing{speed, halfTone};
  std::string error;
  if (!yomiran::CheckVoicing(voicing, &error)) throw py::value_error(error);
  return voicing;
}

// The samples as pyopenjtalk gives them: float64 of the 16-bit values, and
// the rate.
py::tuple Waveform(const yomiran::Speech& speech) {
  // The array is a Python object, so it is made once the interpreter lock is back. The values are
  // not scaled: a sample of -32768 becomes -32768.0, not -1.0.
  py::array_t<double> samples(static_cast<py::ssize_t>(speech.samples.size()));
  double* out = samples.mutable_data();
  for (size_t i = 0; i < speech.samples.size(); ++i) out[i] = speech.samples[i];
  return py::make_tuple(std::move(samples), speech.sampleRate);
}

// The calls of the user-dictionary library must not overlap (its last-error
// text is one global): one at a time, with the text read under the same lock.
std::mutex userDictionaryLock;

template <typename Call>
void CallUserDictionary(Call call) {
  int code;
  std::string message;
  {
    // The interpreter lock is released before the mutex is waited for, and the mutex, declared
    // second, is released before the interpreter lock is taken back. The other way round, one
    // thread could hold the mutex while waiting for the interpreter and another the reverse, and
    // neither would go on.
    py::gil_scoped_release unlocked;
    std::lock_guard<std::mutex> lock(userDictionaryLock);
    code = call();
    if (code != GOIROKU_OK) message = Goiroku_GetLastError();
  }
  if (code != GOIROKU_OK) Raise("UserDictionaryError", code, message);
}

}  // namespace

PYBIND11_MODULE(_yomiran, m) {
  using Strings = std::vector<std::string>;
  m.doc() = "The compiled part of the yomiran package; use the package instead.";
  m.attr("__version__") = YOMIRAN_VERSION;

  // Registered before Synthesizer, whose speak takes a Converter: pybind11 writes a method's
  // signature when it is defined and knows only the Python names registered by then.
  py::class_<Converter>(m, "Converter")
      .def(py::init(&OpenConverter), py::arg("dic_dir"), py::arg("user_dic"))
      .def(
          "phonetic",
          [](Converter& self, const std::string& text, const std::string& numbers) {
            // The names are compared exactly, and any other value raises ValueError before a
            // conversion starts. The returned UTF-8 string becomes a Python str.
            if (numbers == "tags") return ConvertTo<std::string>(self, text, RenderUtf8);
            if (numbers == "spoken")
              return ConvertTo<std::string>(self, text, FromSentence<std::string>(RenderSpokenUtf8));
            throw py::value_error("numbers must be 'tags' or 'spoken', not '" + numbers + "'");
          },
          py::arg("text"), py::arg("numbers") = "tags",
          "The phonetic string of text: katakana morae, ' after the accented\n"
          "mora, / and + between accent phrases, pauses (、 ,), sentence marks\n"
          "(。 ？), and numbers as number tags (numbers='tags') or spoken as\n"
          "morae with their accent (numbers='spoken').")
      .def(
          "kana",
          [](Converter& self, const std::string& text) {
            return ConvertTo<std::string>(self, text,
                                        FromSentence<std::string>(yomiran::RenderKana));
          },
          py::arg("text"),
          "The katakana reading of text, numbers spoken, pauses as 、 and\n"
          "sentence marks kept.")
      .def(
          "phonemes",
          [](Converter& self, const std::string& text) {
            // pybind11/stl.h copies the vector into a Python list after the conversion, with the
            // interpreter lock held.
            return ConvertTo<Strings>(self, text, FromSentence<Strings>(yomiran::RenderPhonemes));
          },
          py::arg("text"),
          "The phonemes of text as a list, in OpenJTalk's phoneme set (a i u e\n"
          "o, devoiced A I U E O, N, cl, consonants), 'pau' at pauses.")
      .def(
          "prosody",
          [](Converter& self, const std::string& text) {
            return ConvertTo<Strings>(self, text, FromSentence<Strings>(yomiran::RenderProsody));
          },
          py::arg("text"),
          "The phonemes of text with prosody symbols, as a list: ^ first, $\n"
          "(or ? after a question) last, _ at pauses, # between accent phrases,\n"
          "[ where the pitch rises and ] where it falls.")
      .def(
          "analyze",
          [](Converter& self, const std::string& text) {
            // The result is written as JSON text because that needs no Python objects and can be
            // done with the interpreter lock released. words must be true here, or the sentence
            // would come without the words that the result lists.
            const std::string json = ConvertTo<std::string>(
                self, text,
                FromSentence<std::string>([&text](const PhoneticSentence& sentence,
                                                  std::string* out, std::string* error) {
                  return yomiran::RenderJson(text, sentence, out, error);
                }),
                /*words=*/true);
            // Building the dict needs the interpreter lock, so it waits until ConvertTo has
            // returned.
            return py::module_::import("json").attr("loads")(json);
          },
          py::arg("text"),
          "The conversion of text as a dict: 'input', 'phonetic' and 'phrases',\n"
          "one dict per accent phrase ('kana', 'phonemes', 'morae' with their\n"
          "'devoiced' flags, 'accent' (1-based nucleus, 0 flat), 'mora_count',\n"
          "'boundary', 'pause', and 'numbers' with each tag's attributes), and\n"
          "'words', one dict per word of the text ('surface' with its 'start'\n"
          "and 'end' in characters and its 'byte_start' and 'byte_end' in UTF-8,\n"
          "'pos', 'ctype', 'cform', 'reading', 'pron', 'accent', 'mora_count',\n"
          "'phrase', 'opens_phrase', 'kind', 'base_form', 'dictionary_reading',\n"
          "'chain_rule'; an empty list for a text without words).")
      .def(
          "frontend",
          [](Converter& self, const std::string& text) {
            using Features = std::vector<yomiran::OpenJTalkFeature>;
            // Two steps: the features are gathered as C++ values with the interpreter lock
            // released, then turned into dicts with it held. Capturing text by reference is
            // enough, as ConvertTo finishes before this function returns.
            const Features features = ConvertTo<Features>(
                self, text,
                FromSentence<Features>([&text](const PhoneticSentence& sentence, Features* out,
                                               std::string* error) {
                  return TextFeatures(text, sentence, out, error);
                }),
                /*words=*/true);
            return FeatureDicts(features);
          },
          py::arg("text"),
          "The words of text as OpenJTalk's text analysis describes them, a\n"
          "dict per word with pyopenjtalk's 14 keys (see yomiran.run_frontend).")
      .def(
          "labels",
          [](Converter& self, const std::string& text) {
            // Goes from the sentence straight to the labels, without the dicts that frontend
            // builds and make_label reads.
            return ConvertTo<Strings>(
                self, text,
                FromSentence<Strings>([&text](const PhoneticSentence& sentence, Strings* out,
                                              std::string* error) {
                  std::u16string units;
                  yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &units);
                  return yomiran::SentenceLabels(units, sentence, out, error);
                }),
                /*words=*/true);
          },
          py::arg("text"),
          "OpenJTalk's full-context labels of text as a list, one a phoneme,\n"
          "written from the words frontend gives (see yomiran.make_label).");

  m.def(
      "make_label",
      [](const py::iterable& dicts) {
        const std::vector<yomiran::OpenJTalkFeature> features = FeaturesOfDicts(dicts);
        std::vector<std::string> labels;
        std::string error;
        // The features come from the caller here, so a failure is a ValueError. The labels method
        // reports its failures as a ConverterError.
        if (!yomiran::WriteOpenJTalkLabels(features, &labels, &error)) throw py::value_error(error);
        return labels;
      },
      py::arg("features"),
      "OpenJTalk's full-context labels of a list of word features (dicts with\n"
      "pyopenjtalk's keys), one label a phoneme (see yomiran.make_label).");

  py::class_<Synthesizer>(m, "Synthesizer")
      .def(py::init(&OpenSynthesizer), py::arg("voice"),
           "Loads the HTS voice file voice (b'' for $YOMIRAN_VOICE, else the\n"
           "installed one), checked first; SpeechError when it cannot.")
      .def(
          "synthesize",
          [](Synthesizer& self, const Strings& labels, double speed, double halfTone) {
            const yomiran::Voicing voicing = CheckedVoicing(speed, halfTone);
            yomiran::Speech speech;
            std::string error;
            bool spoken;
            {
              py::gil_scoped_release unlocked;
              // Taken after the interpreter lock is released, so that a thread waiting for its
              // turn does not stop the rest of Python.
              std::lock_guard<std::mutex> lock(self.mutex);
              spoken = self.synthesizer.Synthesize(labels, &speech, &error, voicing);
            }
            if (!spoken) RaiseSpeechError(error);
            return Waveform(speech);
          },
          py::arg("labels"), py::arg("speed"), py::arg("half_tone"),
          "The speech of full-context labels: (samples, rate).")
      .def(
          "speak",
          [](Synthesizer& self, Converter& converter, const std::string& text, double speed,
             double halfTone) {
            const yomiran::Voicing voicing = CheckedVoicing(speed, halfTone);
            RejectNul(text, "the text");
            yomiran::Speech speech;
            std::string error;
            // Stays false when the conversion fails before the callback runs, which is why code is
            // tested first below.
            bool spoken = false;
            int code;
            {
              py::gil_scoped_release unlocked;
              // Speech is made inside the callback because the sentence lives only that long.
              // Other conversions on the same converter therefore wait until the synthesis is
              // done.
              code = converter.Convert(text, /*words=*/true, [&](const std::u16string&,
                                                                 const PhoneticSentence& sentence) {
                std::u16string input;
                yomiran::AppendUtf16FromUtf8(text.data(), text.size(), &input);
                std::lock_guard<std::mutex> lock(self.mutex);
                spoken = yomiran::SpeakSentence(input, sentence, voicing, &self.synthesizer,
                                                &speech, &error);
                // Returned even when the synthesis failed: that outcome travels in spoken and
                // error, so it is raised as a SpeechError and not as a ConverterError.
                return YOMIRAN_OK;
              });
            }
            if (code != YOMIRAN_OK) RaiseConverterError(code, std::string());
            if (!spoken) RaiseSpeechError(error);
            return Waveform(speech);
          },
          py::arg("converter"), py::arg("text"), py::arg("speed"), py::arg("half_tone"),
          "The speech of text converted by converter: (samples, rate).");

  m.def("part_of_speech_number", &PartOfSpeechNumber, py::arg("name"),
        "The word-list number of a part of speech named as in pos-id.def, or -1.");
  m.def("katakana_morae", &KatakanaMorae, py::arg("text"),
        "The morae of a katakana text as a list (ヴァ, ヲ and the other spellings the "
        "mora table lacks respelled as the word list reads them), or None when some of "
        "it is no mora.");
  m.def(
      "import_word_list",
      [](const std::string& dicPath, const std::string& csvPath) {
        // The lambda may hold the paths by reference, since CallUserDictionary runs it before
        // returning. Success gives None, failure a UserDictionaryError with the library's code and
        // text.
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
        // The verdict is the exception alone: an entry that passes returns None. pos is handed on
        // as it is, so the -1 that part_of_speech_number gives for an unknown name also reaches
        // the library.
        CallUserDictionary(
            [&] { return Goiroku_Check(surface.c_str(), reading.c_str(), pos); });
      },
      py::arg("surface"), py::arg("reading"), py::arg("pos"));
}
