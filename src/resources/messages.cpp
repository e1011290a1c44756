/*
 * Turns a file fault into the Japanese text that the user reads. DescribeFileError first prepares
 * the format's name in full width, the shown version and, for movies, a file name with its
 * version; the fault then picks the sentence that combines them. It only returns the text, and
 * showing it is left to the caller. NameLines prepares the list that ends the messages about
 * textures.
 */
#include "resources/messages.h"

#include "base/text.h"

namespace qz {
namespace {

// Messages spell a format's capital letters in full width.
std::string FullWidth(std::string_view letters) {
    constexpr std::string_view kAlphabet = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
    // In UTF-8 each of these letters takes three bytes, 78 / 26, so 'Q', the 17th letter, starts
    // at 16 * 3 = 48. The alphabet must stay complete and in order for this to hold.
    constexpr size_t kLetterBytes = kAlphabet.size() / 26;
    std::string wide;
    for (const char letter : letters) {
        // Anything but a capital is dropped, not passed through: "QZ2" gives only ＱＺ.
        if (letter >= 'A' && letter <= 'Z')
            wide += kAlphabet.substr((letter - 'A') * kLetterBytes, kLetterBytes);
    }
    return wide;
}

}  // namespace

std::string DescribeFileError(const FileError& error, std::string_view fileName, std::string_view format) {
    const std::string kind = FullWidth(format);
    const double version = ShownVersion(error.version);
    // The comparison is exact, so a movie's format must come in capitals to get the movie wording.
    const bool isMovie = format == "QZV";
    // For the two messages on versions that are too old or too new: a movie stored as 2005123
    // shows "Ver 2005.123" after its name, any other file its name alone.
    const std::string versioned =
        isMovie ? Format("%s  Ver %4.3f", fileName, version) : std::string(fileName);

    switch (error.fault) {
    case FileFault::NO_NAME:
        return "ファイル名が指定されていません。";
    case FileFault::CANNOT_OPEN:
        return Format(kCannotOpen, fileName);
    case FileFault::UNKNOWN_EXTENSION:
        return Format("%s は、読み込むことができない種類のファイルです。", fileName);
    case FileFault::WRONG_FORMAT:
        return isMovie ? Format("%s\nこのファイルは、%s形式ではありません。", fileName, kind)
                       : Format("%s は、%s形式ではありません。", fileName, kind);
    case FileFault::TOO_OLD:
        return Format("%s形式のバージョンが古いので\n読み込むことができません。\n\n%s", kind, versioned);
    case FileFault::TOO_NEW:
        return Format(
            "%s形式のバージョンが新しいので\n読み込むことができません。\n最新版へバージョンアップして下さい。"
            "\n\n%s",
            kind, versioned);
    case FileFault::DEVELOPMENT_VERSION:
        return Format("%s ( Ver %2.3f )\nこのバージョンは、開発中のバージョンのため\n対応していません。",
                      fileName, version);
    case FileFault::UNKNOWN_VERSION:
        return Format("%s ( Ver %2.3f )\nこのバージョンには、対応していません。", fileName, version);
    case FileFault::DAMAGED:
        return Format("%s は、ファイルが壊れているので\n読み込むことができません。", fileName);
    case FileFault::PICTURE_TOO_LARGE:
        return Format("%s は、画像が大きすぎるので\n読み込むことができません。", fileName);
    case FileFault::OVER_PICTURE_BUDGET:
        return Format(
            "%s は、画像が大きすぎるので\n読み込むことができません。\n"
            "ほかの画像を閉じてから、読み込んで下さい。",
            fileName);
    case FileFault::OUT_OF_MEMORY:
        return Format("%s は、メモリが足りないので\n読み込むことができません。", fileName);
    case FileFault::CANNOT_WRITE:
        return Format("%s を保存することができませんでした。", fileName);
    // Two names appear here: first the one that cannot be stored, then the file that was to hold
    // it.
    case FileFault::UNSTORABLE_NAME:
        return Format(
            "%s\nこのファイル名は、長すぎるか、使えない文字があるので、\n%s に記録することができません。",
            error.name, fileName);
    }
    // The switch has no default, so a compiler can warn of a fault without a message. Such a value
    // would end here with an empty text.
    return {};
}

std::string NameLines(const std::vector<std::string>& names) {
    std::string lines;
    // Each name brings its own line break in front, so {"a", "b"} gives "\na\nb". After a pattern
    // that has just broken the line, this leaves a blank line above the list. No names give an
    // empty string.
    for (const std::string& name : names)
        lines += '\n' + CutToField(name, kLongField);
    return lines;
}

}  // namespace qz
