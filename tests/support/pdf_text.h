// The text of a PDF written by the suite's printing (Qt's PDF writer): content
// streams inflated, glyphs mapped back to characters through each font's
// ToUnicode table. Texts of a page come out in drawing order, without blanks
// between separate text items.
#pragma once

#include <QByteArray>
#include <map>
#include <regex>
#include <string>

namespace okel::test {

namespace pdf_detail {
// The stream of an object, inflated when it is compressed.
inline std::string streamOf(const std::string& object) {
  const auto s = object.find("stream");
  if (s == std::string::npos) return {};
  std::size_t b = s + 6;
  if (object.compare(b, 2, "\r\n") == 0)
    b += 2;
  else if (object[b] == '\n')
    b += 1;
  const auto e = object.rfind("endstream");
  std::string raw = object.substr(b, e - b);
  if (object.find("/FlateDecode") == std::string::npos || object.find("/FlateDecode") > s) return raw;
  // qUncompress wants the inflated size first; a generous bound serves.
  QByteArray in;
  const quint32 bound = 64u << 20;
  in.append(static_cast<char>(bound >> 24)).append(static_cast<char>(bound >> 16));
  in.append(static_cast<char>(bound >> 8)).append(static_cast<char>(bound));
  in.append(raw.data(), static_cast<qsizetype>(raw.size()));
  const QByteArray out = qUncompress(in);
  return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

inline unsigned hex(const std::string& h) { return static_cast<unsigned>(std::stoul(h, nullptr, 16)); }

inline void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80)
    out += static_cast<char>(cp);
  else if (cp < 0x800)
    out += static_cast<char>(0xC0 | (cp >> 6)), out += static_cast<char>(0x80 | (cp & 0x3F));
  else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Glyph code to character, from the bfchar and bfrange entries of a CMap.
inline std::map<unsigned, unsigned> toUnicode(const std::string& cmap) {
  std::map<unsigned, unsigned> m;
  static const std::regex range(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))");
  static const std::regex code(R"(<([0-9A-Fa-f]+)>)");
  auto section = [&](const std::string& begin, const std::string& end, auto each) {
    for (std::size_t p = cmap.find(begin); p != std::string::npos; p = cmap.find(begin, p + 1)) {
      const auto q = cmap.find(end, p);
      each(cmap.substr(p + begin.size(), q - p - begin.size()));
    }
  };
  section("beginbfrange", "endbfrange", [&](const std::string& body) {
    for (std::sregex_iterator it(body.begin(), body.end(), range), e; it != e; ++it) {
      const unsigned lo = hex((*it)[1]), hi = hex((*it)[2]);
      const std::string target = (*it)[3];
      if (target[0] == '[') {
        unsigned c = lo;
        for (std::sregex_iterator t(target.begin(), target.end(), code); t != e && c <= hi; ++t) m[c++] = hex((*t)[1]);
      } else {
        const unsigned start = hex(target.substr(1, target.size() - 2));
        for (unsigned c = lo; c <= hi; ++c) m[c] = start + (c - lo);
      }
    }
  });
  section("beginbfchar", "endbfchar", [&](const std::string& body) {
    for (std::sregex_iterator it(body.begin(), body.end(), code), e; it != e; ++it) {
      const unsigned c = hex((*it)[1]);
      if (++it == e) break;
      m[c] = hex((*it)[1]);
    }
  });
  return m;
}
}  // namespace pdf_detail

inline std::string pdfText(const std::string& pdf) {
  using namespace pdf_detail;
  std::map<int, std::string> objects;
  static const std::regex object(R"((\d+) 0 obj)");
  for (std::sregex_iterator it(pdf.begin(), pdf.end(), object), e; it != e; ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    objects[std::stoi((*it)[1])] = pdf.substr(from, pdf.find("endobj", from) - from);
  }
  // Fonts by object number, with their glyph tables.
  std::map<int, std::map<unsigned, unsigned>> fonts;
  static const std::regex toUni(R"(/ToUnicode (\d+) 0 R)");
  for (const auto& [n, body] : objects) {
    std::smatch m;
    if (std::regex_search(body, m, toUni)) fonts[n] = toUnicode(streamOf(objects[std::stoi(m[1])]));
  }
  // Resource names of the fonts (/F7 16 0 R).
  std::map<std::string, int> names;
  static const std::regex ref(R"(/(\w+) (\d+) 0 R)");
  for (const auto& [n, body] : objects)
    for (std::sregex_iterator it(body.begin(), body.end(), ref), e; it != e; ++it)
      if (fonts.count(std::stoi((*it)[2]))) names[(*it)[1]] = std::stoi((*it)[2]);

  std::string text;
  static const std::regex op(R"(/(\w+) [\d.]+ Tf|<([0-9A-Fa-f]*)> Tj)");
  for (const auto& [n, body] : objects) {
    if (body.find("stream") == std::string::npos || fonts.count(n)) continue;
    const std::string content = streamOf(body);
    const std::map<unsigned, unsigned>* font = nullptr;
    for (std::sregex_iterator it(content.begin(), content.end(), op), e; it != e; ++it) {
      if ((*it)[1].matched) {
        const auto f = names.find((*it)[1]);
        font = f != names.end() ? &fonts[f->second] : nullptr;
        continue;
      }
      const std::string glyphs = (*it)[2];
      for (std::size_t i = 0; font && i + 4 <= glyphs.size(); i += 4) {
        const auto c = font->find(hex(glyphs.substr(i, 4)));
        // The blank shares its glyph with the tab, which the table may name instead.
        if (c != font->end()) appendUtf8(text, c->second == '\t' ? ' ' : c->second);
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace okel::test
