// What a PDF written by the toolkit shows: the text of its pages (through the fonts'
// ToUnicode maps) and the straight strokes of its first page in millimetres from the
// top-left corner of the sheet. Enough for the suite's own PDFs, not a general reader.
#pragma once

#include <QByteArray>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace okel::test {

namespace pdf_detail {

// A FlateDecode stream: the toolkit's inflater wants the expected size in front,
// and grows its buffer when the guess is short.
inline std::string inflate(const std::string& raw) {
  // The size guess is eight times the compressed length plus 1024. For example, 100 raw bytes give
  // 1824.
  const std::uint32_t guess = static_cast<std::uint32_t>(raw.size() * 8 + 1024);
  QByteArray in;
  // The guess goes in front as four bytes, most significant first, which is the header qUncompress
  // reads.
  in.append(char(guess >> 24)).append(char(guess >> 16)).append(char(guess >> 8)).append(char(guess));
  in.append(raw.data(), static_cast<qsizetype>(raw.size()));
  // qUncompress returns an empty array when the data cannot be inflated, so a bad stream gives an
  // empty string.
  const QByteArray out = qUncompress(in);
  return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

// Both maps are keyed by object number, and only objects with generation 0 are collected.
struct Objects {
  std::map<int, std::string> dict;    // the text of each object up to its stream
  std::map<int, std::string> stream;  // its stream, decompressed
};

// Finds each " 0 obj" marker and walks back over the digits before it to read the object number.
// The dictionary text runs up to "stream" or "endobj", whichever comes first.
inline Objects objects(const std::string& pdf) {
  Objects o;
  std::size_t pos = 0;
  while ((pos = pdf.find(" 0 obj", pos)) != std::string::npos) {
    std::size_t b = pos;
    while (b > 0 && std::isdigit(static_cast<unsigned char>(pdf[b - 1]))) --b;
    // No digits before the marker means it is not an object header, so the scan moves past it.
    if (b == pos) {
      pos += 6;
      continue;
    }
    const int id = std::stoi(pdf.substr(b, pos - b));
    const std::size_t body = pos + 6;
    const std::size_t end = pdf.find("endobj", body);
    const std::size_t st = pdf.find("stream", body);
    // A "stream" that lies beyond this object's endobj belongs to a later object. In that case
    // this object is treated as having no stream.
    if (st != std::string::npos && st < end) {
      o.dict[id] = pdf.substr(body, st - body);
      std::size_t data = st + 6;
      // The end-of-line after the keyword (CRLF or LF) is not part of the data.
      if (pdf.compare(data, 2, "\r\n") == 0) data += 2;
      else if (pdf[data] == '\n') data += 1;
      const std::size_t stop = pdf.find("endstream", data);
      std::string raw = pdf.substr(data, stop - data);
      // Only FlateDecode streams are inflated. Streams with any other filter are kept as raw
      // bytes.
      o.stream[id] = o.dict[id].find("/FlateDecode") != std::string::npos ? inflate(raw) : raw;
      pos = pdf.find("endobj", stop);
    } else {
      o.dict[id] = pdf.substr(body, end - body);
      pos = end;
    }
    // A missing endobj ends the scan.
    if (pos == std::string::npos) break;
  }
  return o;
}

struct Token {
  // value is set only for Number tokens; the other kinds carry just their text.
  enum Kind { Number, Name, Hex, Operator, Other } kind;
  std::string text;
  double value = 0;
};

// Splits PDF syntax into tokens. Names lose their slash, and hex strings keep only their hex
// digits. Literal strings stay whole, parentheses included. Brackets and the "<<" and ">>" pairs
// are Other. Words such as Tf or l are Operator. Comments are dropped up to the end of the line.
inline std::vector<Token> tokens(const std::string& s) {
  std::vector<Token> out;
  std::size_t i = 0;
  auto delimiter = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || std::strchr("[]<>()/%{}", c); };
  while (i < s.size()) {
    const char c = s[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '%') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/') {
      std::size_t j = i + 1;
      while (j < s.size() && !delimiter(s[j])) ++j;
      out.push_back({Token::Name, s.substr(i + 1, j - i - 1)});
      i = j;
    } else if (c == '<' && i + 1 < s.size() && s[i + 1] != '<') {
      const std::size_t j = s.find('>', i);
      std::string hex;
      for (std::size_t k = i + 1; k < j; ++k)
        if (std::isxdigit(static_cast<unsigned char>(s[k]))) hex += s[k];
      out.push_back({Token::Hex, hex});
      i = j + 1;
    } else if (c == '(') {
      int depth = 0;
      std::size_t j = i;
      for (; j < s.size(); ++j) {
        // A backslash skips the next character, so escaped parentheses do not change the depth.
        if (s[j] == '\\') ++j;
        else if (s[j] == '(') ++depth;
        else if (s[j] == ')' && --depth == 0) break;
      }
      out.push_back({Token::Other, s.substr(i, j - i + 1)});
      i = j + 1;
    } else if (std::strchr("[]{}<>", c)) {
      const std::size_t n = (c == '<' || c == '>') && i + 1 < s.size() && s[i + 1] == c ? 2 : 1;
      out.push_back({Token::Other, s.substr(i, n)});
      i += n;
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
      std::size_t j = i + 1;
      while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      out.push_back({Token::Number, s.substr(i, j - i), std::stod(s.substr(i, j - i))});
      i = j;
    } else {
      std::size_t j = i + 1;
      while (j < s.size() && !delimiter(s[j])) ++j;
      out.push_back({Token::Operator, s.substr(i, j - i)});
      i = j;
    }
  }
  return out;
}

// Encodes a code point as UTF-8 in one to four bytes. For example, 0xE8 gives 0xC3 0xA8.
inline void appendUtf8(std::string& out, std::uint32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6)), out += char(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += char(0xE0 | (u >> 12)), out += char(0x80 | ((u >> 6) & 0x3F)), out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xF0 | (u >> 18)), out += char(0x80 | ((u >> 12) & 0x3F));
    out += char(0x80 | ((u >> 6) & 0x3F)), out += char(0x80 | (u & 0x3F));
  }
}

// UTF-16BE hex to UTF-8.
inline std::string utf16Hex(const std::string& hex) {
  std::string out;
  // Reads four hex digits per UTF-16 unit and ignores a leftover of one to three digits. A high
  // surrogate joins the next unit: D83D DE00 gives 0x1F600.
  for (std::size_t k = 0; k + 4 <= hex.size(); k += 4) {
    std::uint32_t u = std::stoul(hex.substr(k, 4), nullptr, 16);
    if (u >= 0xD800 && u < 0xDC00 && k + 8 <= hex.size()) {
      const std::uint32_t lo = std::stoul(hex.substr(k + 4, 4), nullptr, 16);
      u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
      k += 4;
    }
    appendUtf8(out, u);
  }
  return out;
}

// A ToUnicode map: glyph code to text.
inline std::map<std::uint32_t, std::string> toUnicode(const std::string& cmap) {
  std::map<std::uint32_t, std::string> m;
  const std::vector<Token> t = tokens(cmap);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != Token::Operator) continue;
    if (t[i].text == "beginbfchar") {
      for (++i; i + 1 < t.size() && t[i].kind == Token::Hex; i += 2)
        m[std::stoul(t[i].text, nullptr, 16)] = utf16Hex(t[i + 1].text);
    } else if (t[i].text == "beginbfrange") {
      for (++i; i + 2 < t.size() && t[i].kind == Token::Hex;) {
        const std::uint32_t lo = std::stoul(t[i].text, nullptr, 16), hi = std::stoul(t[i + 1].text, nullptr, 16);
        // With a single destination, the range maps to consecutive code points. For example,
        // <0003> <0005> <0041> maps codes 3, 4 and 5 to A, B and C.
        if (t[i + 2].kind == Token::Hex) {
          const std::uint32_t first = std::stoul(t[i + 2].text, nullptr, 16);
          for (std::uint32_t c = lo; c <= hi; ++c) {
            std::string s;
            appendUtf8(s, first + (c - lo));
            m[c] = s;
          }
          i += 3;
        } else {  // [<dst> <dst> ...]
          std::size_t j = i + 3;
          for (std::uint32_t c = lo; c <= hi && j < t.size() && t[j].kind == Token::Hex; ++c, ++j)
            m[c] = utf16Hex(t[j].text);
          i = j + 1;
        }
      }
    }
  }
  return m;
}

// Gives the object number of the first "/key N 0 R" in the dictionary, or -1 when there is none.
inline int reference(const std::string& dict, const std::string& key) {
  std::smatch m;
  if (std::regex_search(dict, m, std::regex("/" + key + R"(\s+(\d+)\s+0\s+R)"))) return std::stoi(m[1]);
  return -1;
}

// The content streams of the pages, in the order of the page tree.
inline std::vector<std::string> pageContents(const Objects& o) {
  std::vector<int> pages;
  std::function<void(int)> walk = [&](int id) {
    const auto it = o.dict.find(id);
    if (it == o.dict.end()) return;
    if (std::regex_search(it->second, std::regex(R"(/Type\s*/Page\b)"))) {
      pages.push_back(id);
      return;
    }
    std::smatch kids;
    if (!std::regex_search(it->second, kids, std::regex(R"(/Kids\s*\[([^\]]*)\])"))) return;
    const std::string list = kids[1];
    const std::regex ref(R"((\d+)\s+0\s+R)");
    for (auto k = std::sregex_iterator(list.begin(), list.end(), ref); k != std::sregex_iterator(); ++k)
      walk(std::stoi((*k)[1]));
  };
  for (const auto& [id, dict] : o.dict)
    if (std::regex_search(dict, std::regex(R"(/Type\s*/Catalog\b)"))) walk(reference(dict, "Pages"));
  std::vector<std::string> out;
  for (int p : pages) {
    // Only a single /Contents reference is followed; a page whose contents are an array or missing
    // adds nothing.
    const int c = reference(o.dict.at(p), "Contents");
    if (o.stream.count(c)) out.push_back(o.stream.at(c));
  }
  return out;
}

}  // namespace pdf_detail

// The text of every page: the glyphs of each line one after the other, a new line
// where the text moves down or a text object ends, pages one after the other.
inline std::string pdfText(const std::string& pdf) {
  using namespace pdf_detail;
  const Objects o = objects(pdf);
  // Font resource names to their glyph maps.
  std::map<std::string, std::map<std::uint32_t, std::string>> fonts;
  const std::regex fontRef(R"(/(\w+)\s+(\d+)\s+0\s+R)");
  for (const auto& [id, dict] : o.dict) {
    const std::size_t f = dict.find("/Font");
    if (f == std::string::npos) continue;
    // The font list is taken as the first "<< ... >>" after /Font.
    const std::size_t open = dict.find("<<", f), close = dict.find(">>", open);
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string list = dict.substr(open + 2, close - open - 2);
    for (auto k = std::sregex_iterator(list.begin(), list.end(), fontRef); k != std::sregex_iterator(); ++k) {
      const int font = std::stoi((*k)[2]);
      if (!o.dict.count(font)) continue;
      const int map = reference(o.dict.at(font), "ToUnicode");
      if (o.stream.count(map)) fonts[(*k)[1]] = toUnicode(o.stream.at(map));
    }
  }
  std::string text;
  for (const std::string& content : pageContents(o)) {
    // The current font is reset for each page, so a Tj before any Tf on that page adds nothing.
    const std::map<std::uint32_t, std::string>* font = nullptr;
    std::vector<Token> operands;
    for (const Token& t : tokens(content)) {
      if (t.kind != Token::Operator) {
        operands.push_back(t);
        continue;
      }
      // Tf takes a font name and a size, so the name is the operand before last.
      if (t.text == "Tf" && operands.size() >= 2) {
        const auto it = fonts.find(operands[operands.size() - 2].text);
        font = it == fonts.end() ? nullptr : &it->second;
      } else if ((t.text == "Tj" || t.text == "TJ") && font) {
        // For TJ, the bracket tokens and kerning numbers are operands too, and only the hex
        // strings among them are read.
        for (const Token& s : operands) {
          if (s.kind != Token::Hex) continue;
          // A hex string whose length is a multiple of four is read as two-byte codes; otherwise
          // it is read as one-byte codes.
          const std::size_t w = s.text.size() % 4 == 0 ? 4 : 2;
          for (std::size_t k = 0; k + w <= s.text.size(); k += w) {
            const auto g = font->find(std::stoul(s.text.substr(k, w), nullptr, 16));
            // The toolkit maps the blank's glyph to a tab.
            if (g != font->end()) text += g->second == "\t" ? " " : g->second;
          }
        }
      } else if ((t.text == "Td" || t.text == "TD") && operands.size() >= 2 && operands.back().value != 0) {
        text += '\n';
      } else if (t.text == "ET") {
        text += '\n';
      }
      operands.clear();
    }
  }
  return text;
}

// A straight stroke, millimetres from the top-left corner of the sheet.
struct PdfSegment {
  double x1, y1, x2, y2;
};

// The lines drawn on the first page.
inline std::vector<PdfSegment> pdfStrokes(const std::string& pdf) {
  using namespace pdf_detail;
  const Objects o = objects(pdf);
  const std::vector<std::string> pages = pageContents(o);
  if (pages.empty()) return {};
  // 842 points is the fallback height when no /MediaBox is found. Otherwise the fourth number of
  // the first MediaBox in the file is used, which assumes a bottom edge at 0.
  double sheetHeight = 842;
  std::smatch box;
  if (std::regex_search(pdf, box, std::regex(R"(/MediaBox\s*\[\s*[-\d.]+\s+[-\d.]+\s+[-\d.]+\s+([-\d.]+)\s*\])")))
    sheetHeight = std::stod(box[1]);
  // An affine matrix [a b c d e f], as in PDF, starting as the identity.
  struct M {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  };
  M ctm;
  std::vector<M> saved;
  // Maps a point through the current matrix and converts points to millimetres (25.4/72). It also
  // flips y to measure from the top: on an 842-point sheet, y = 842 becomes 0 mm.
  auto apply = [&](double x, double y) {
    const double px = ctm.a * x + ctm.c * y + ctm.e, py = ctm.b * x + ctm.d * y + ctm.f;
    const double mm = 25.4 / 72;
    return std::pair{px * mm, (sheetHeight - py) * mm};
  };
  std::vector<PdfSegment> out;
  std::pair<double, double> at{0, 0}, start{0, 0};
  // Numeric operands pile up until an operator. Any other non-operator token, such as a name,
  // discards them.
  std::vector<double> n;
  for (const Token& t : tokens(pages.front())) {
    if (t.kind == Token::Number) {
      n.push_back(t.value);
      continue;
    }
    if (t.kind != Token::Operator) {
      n.clear();
      continue;
    }
    if (t.text == "q") {
      saved.push_back(ctm);
    } else if (t.text == "Q" && !saved.empty()) {
      ctm = saved.back(), saved.pop_back();
    } else if (t.text == "cm" && n.size() >= 6) {
      const M m{n[n.size() - 6], n[n.size() - 5], n[n.size() - 4], n[n.size() - 3], n[n.size() - 2], n.back()};
      // Concatenates the new matrix in front of the current one, as cm requires: a translation by
      // (10, 0) under a scale of 2 moves points by 20.
      ctm = {m.a * ctm.a + m.b * ctm.c, m.a * ctm.b + m.b * ctm.d, m.c * ctm.a + m.d * ctm.c,
             m.c * ctm.b + m.d * ctm.d, m.e * ctm.a + m.f * ctm.c + ctm.e, m.e * ctm.b + m.f * ctm.d + ctm.f};
    } else if (t.text == "m" && n.size() >= 2) {
      // m sets both the current point and the start of the subpath that h returns to.
      at = start = apply(n[n.size() - 2], n.back());
    } else if (t.text == "l" && n.size() >= 2) {
      const auto p = apply(n[n.size() - 2], n.back());
      out.push_back({at.first, at.second, p.first, p.second});
      at = p;
    } else if (t.text == "h") {
      if (at != start) out.push_back({at.first, at.second, start.first, start.second});
      at = start;
    }
    n.clear();
  }
  return out;
}

}  // namespace okel::test
