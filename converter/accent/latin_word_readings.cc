#include "converter/accent/latin_word_readings.h"

namespace yomiran {
namespace {

struct LatinWord {
  std::string_view letters;
  std::u16string_view reading;
};

// Only words that reach the Latin reader are looked up here: those of
// neither the system nor the user dictionary, so that a user's word always
// wins. The rules read English spelling as it looks (ＰＹＴＨＯＮ ピソン,
// ＧＩＴＨＵＢ ジスブ, ＣＨＡＴＧＰＴ チャトグプト); these are read as
// Japanese speakers say them.
constexpr LatinWord kLatinWords[] = {
    // Letters and a word together: the letters spelled, the word read.
    {"CHATGPT", u"チャットジーピーティー"}, {"IPHONE", u"アイフォーン"}, {"IPAD", u"アイパッド"}, {"IOS", u"アイオーエス"},
    {"MACOS", u"マックオーエス"}, {"ESIM", u"イーシム"}, {"IOT", u"アイオーティー"}, {"PAYPAY", u"ペイペイ"},
    // English spelling the rules misread: a silent letter, a vowel said as
    // its name, th, or a doubled consonant.
    {"PYTHON", u"パイソン"}, {"GITHUB", u"ギットハブ"}, {"GITLAB", u"ギットラボ"}, {"GIT", u"ギット"},
    {"ATCODER", u"アットコーダー"}, {"JAVASCRIPT", u"ジャバスクリプト"}, {"TYPESCRIPT", u"タイプスクリプト"},
    {"JAVA", u"ジャバ"}, {"RUBY", u"ルビー"}, {"RUST", u"ラスト"}, {"PERL", u"パール"},
    {"SWIFT", u"スウィフト"}, {"KOTLIN", u"コトリン"}, {"LINUX", u"リナックス"}, {"UBUNTU", u"ウブントゥ"},
    {"DEBIAN", u"デビアン"}, {"WINDOWS", u"ウィンドウズ"}, {"ANDROID", u"アンドロイド"},
    {"CHROME", u"クローム"}, {"FIREFOX", u"ファイアフォックス"}, {"SAFARI", u"サファリ"}, {"DOCKER", u"ドッカー"},
    {"REACT", u"リアクト"}, {"SLACK", u"スラック"}, {"ZOOM", u"ズーム"}, {"EXCEL", u"エクセル"},
    {"POWERPOINT", u"パワーポイント"}, {"WORD", u"ワード"}, {"GOOGLE", u"グーグル"}, {"YOUTUBE", u"ユーチューブ"},
    {"TWITTER", u"ツイッター"}, {"FACEBOOK", u"フェイスブック"}, {"INSTAGRAM", u"インスタグラム"},
    {"TIKTOK", u"ティックトック"}, {"LINE", u"ライン"}, {"AMAZON", u"アマゾン"}, {"APPLE", u"アップル"},
    {"MICROSOFT", u"マイクロソフト"}, {"NETFLIX", u"ネットフリックス"}, {"WIKIPEDIA", u"ウィキペディア"},
    {"BLUETOOTH", u"ブルートゥース"}, {"UNICODE", u"ユニコード"}, {"ONLINE", u"オンライン"},
    {"OFFLINE", u"オフライン"}, {"EMAIL", u"イーメール"}, {"WEB", u"ウェブ"}, {"APP", u"アプリ"},
    // Abbreviations read as a word rather than letter by letter.
    {"NASA", u"ナサ"}, {"JAXA", u"ジャクサ"}, {"UNESCO", u"ユネスコ"}, {"ASEAN", u"アセアン"},
    {"NATO", u"ナトー"}, {"JSON", u"ジェイソン"}, {"JPEG", u"ジェイペグ"}, {"GIF", u"ジフ"},
    {"ASCII", u"アスキー"}, {"LAN", u"ラン"}, {"RAM", u"ラム"}, {"ROM", u"ロム"}, {"SIM", u"シム"},
    {"COVID", u"コビッド"}, {"URL", u"ユーアールエル"}, {"WWW", u"ダブリューダブリューダブリュー"},
};

// The letters' names, A to Z, as the dictionary's spelled words have them
// (ジェイ, ケイ).
constexpr std::u16string_view kLetterNames[] = {
    u"エー",     u"ビー",   u"シー",   u"ディー", u"イー",   u"エフ",   u"ジー",
    u"エイチ",   u"アイ",   u"ジェイ", u"ケイ",   u"エル",   u"エム",   u"エヌ",
    u"オー",     u"ピー",   u"キュー", u"アール", u"エス",   u"ティー", u"ユー",
    u"ブイ",     u"ダブリュー", u"エックス", u"ワイ", u"ゼット",
};

}  // namespace

std::u16string_view LatinWordReading(std::string_view letters) {
  for (const LatinWord& word : kLatinWords) {
    if (word.letters == letters) return word.reading;
  }
  return {};
}

std::u16string_view LetterName(char letter) {
  if (letter < 'A' || letter > 'Z') return {};
  return kLetterNames[letter - 'A'];
}

}  // namespace yomiran
