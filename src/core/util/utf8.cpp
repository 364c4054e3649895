#include "core/util/utf8.h"
#include "core/util/hotfix_hook.h"

namespace {

constexpr bool IsCont(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t Utf8::DecodeNext(std::string_view text, std::size_t& pos) {
  HOTFIX_STATIC_RET(Utf8, DecodeNext, text, pos);
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  std::size_t len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (text.size() - pos < len) {
    ++pos;
    return kReplacement;
  }
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if (!IsCont(b)) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += len;
  return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
  HOTFIX_STATIC_VOID(Utf8, Append, out, cp);
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool Utf8::IsValid(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, IsValid, text);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t before = pos;
    const char32_t cp = DecodeNext(text, pos);
    // A real U+FFFD takes three bytes; a replacement for bad input moves one byte.
    if (cp == kReplacement && pos - before == 1) return false;
  }
  return true;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, Utf16Length, text);
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {  // ASCII fast path
      ++pos;
      ++units;
      continue;
    }
    units += IsSurrogatePairCodePoint(DecodeNext(text, pos)) ? 2 : 1;
  }
  return units;
}

bool Utf8::HasSurrogate(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, HasSurrogate, text);
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsSurrogatePairCodePoint(DecodeNext(text, pos))) return true;
  }
  return false;
}

bool Utf8::IsWhiteSpace(char32_t cp) {
  HOTFIX_STATIC_RET(Utf8, IsWhiteSpace, cp);
  if (cp <= 0x20) return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D);
  if (cp < 0x85) return false;
  switch (cp) {
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

bool Utf8::HasWhiteSpace(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, HasWhiteSpace, text);
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsWhiteSpace(DecodeNext(text, pos))) return true;
  }
  return false;
}

std::string Utf8::RemoveWhiteSpace(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, RemoveWhiteSpace, text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (!IsWhiteSpace(DecodeNext(text, pos))) out.append(text.substr(start, pos - start));
  }
  return out;
}

std::string Utf8::Trim(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, Trim, text);
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (!IsWhiteSpace(DecodeNext(text, pos))) {
      if (begin == text.size()) begin = start;
      end = pos;
    }
  }
  if (begin >= end) return std::string();
  return std::string(text.substr(begin, end - begin));
}

char32_t Utf8::ToLower(char32_t cp) {
  HOTFIX_STATIC_RET(Utf8, ToLower_0, cp);
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp < 0xC0) return cp;
  if (cp <= 0xDE) return (cp == 0xD7) ? cp : cp + 32;  // À..Þ except ×
  if (cp >= 0x100 && cp <= 0x17F) {
    // Latin Extended-A pairs upper/lower as even/odd, shifted by one in 0x139..0x148 and 0x179..0x17E.
    if (cp == 0x130) return 'i';
    if (cp == 0x178) return 0xFF;
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return (cp & 1) ? cp + 1 : cp;
    if (cp == 0x138 || cp == 0x149 || cp == 0x17F) return cp;
    return (cp & 1) ? cp : cp + 1;
  }
  return cp;
}

char32_t Utf8::ToUpper(char32_t cp) {
  HOTFIX_STATIC_RET(Utf8, ToUpper_0, cp);
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp < 0xDF) return cp == 0xB5 ? 0x39C : cp;
  if (cp <= 0xFF) {
    if (cp == 0xDF || cp == 0xF7) return cp;
    if (cp == 0xFF) return 0x178;
    return cp - 32;
  }
  if (cp >= 0x100 && cp <= 0x17F) {
    if (cp == 0x131) return 'I';
    if (cp == 0x17F) return 'S';
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return (cp & 1) ? cp : cp - 1;
    if (cp == 0x130 || cp == 0x138 || cp == 0x149) return cp;
    return (cp & 1) ? cp - 1 : cp;
  }
  return cp;
}

namespace {

template <class Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(map(b)));
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const char32_t cp = Utf8::DecodeNext(text, pos);
    const char32_t mapped = map(cp);
    // Bytes that did not decode, and code points that do not change, are kept byte for byte.
    if (mapped == cp) {
      out.append(text.substr(start, pos - start));
    } else {
      Utf8::Append(out, mapped);
    }
  }
  return out;
}

}  // namespace

std::string Utf8::ToLower(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, ToLower_1, text);
  return MapText(text, [](char32_t c) { return Utf8::ToLower(c); });
}

std::string Utf8::ToUpper(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, ToUpper_1, text);
  return MapText(text, [](char32_t c) { return Utf8::ToUpper(c); });
}

std::string Utf8::ToLowerAscii(std::string_view text) {
  HOTFIX_STATIC_RET(Utf8, ToLowerAscii, text);
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}
