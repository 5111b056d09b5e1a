#include "tests/plot/svg_drawing.hpp"

#include <expat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>

namespace pilnet::test {
namespace {

using plot::Point;
using plot::Rect;

// The least rectangle round a set of points, grown point by point.
struct Bounds {
  double left = std::numeric_limits<double>::infinity(), top = left;
  double right = -left, bottom = -left;

  void take(Point p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  void take(const Bounds& b) {
    if (!b.empty()) {
      take(Point{b.left, b.top});
      take(Point{b.right, b.bottom});
    }
  }
  bool empty() const { return !(right >= left); }
  Rect rect() const { return empty() ? Rect{} : Rect{left, top, right - left, bottom - top}; }
  Bounds shifted(double dx, double dy) const {
    Bounds b = *this;
    b.left += dx;
    b.right += dx;
    b.top += dy;
    b.bottom += dy;
    return b;
  }
};

// cairo's path data: absolute M, L, C and Z, numbers apart by spaces.
std::vector<std::vector<Point>> subpaths_of(const std::string& d) {
  std::vector<std::vector<Point>> out;
  std::istringstream in(d);
  std::string word;
  std::vector<double> numbers;
  const auto flush = [&] {
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
      out.back().push_back({numbers[i], numbers[i + 1]});
    }
    numbers.clear();
  };
  while (in >> word) {
    if (word == "M") {
      if (!out.empty()) flush();
      out.emplace_back();
    } else if (word == "L" || word == "C" || word == "Z") {
      if (!out.empty()) flush();
    } else if (!out.empty()) {
      numbers.push_back(std::stod(word));
    }
  }
  if (!out.empty()) flush();
  return out;
}

std::map<std::string, std::string> style_of(const std::string& style) {
  std::map<std::string, std::string> out;
  std::istringstream in(style);
  std::string item;
  while (std::getline(in, item, ';')) {
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos) continue;
    const auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    out[trim(item.substr(0, colon))] = trim(item.substr(colon + 1));
  }
  return out;
}

// matrix(a,b,c,d,e,f) or matrix(a b c d e f).
std::optional<std::array<double, 6>> matrix_of(const std::string& transform) {
  if (transform.rfind("matrix(", 0) != 0) return std::nullopt;
  std::string inner = transform.substr(7);
  std::replace(inner.begin(), inner.end(), ',', ' ');
  std::istringstream in(inner);
  std::array<double, 6> m{};
  for (double& v : m) in >> v;
  return m;
}

struct Reader {
  SvgDrawing drawing;
  // The glyphs' outlines, by id, about their origins.
  std::map<std::string, Bounds> glyphs;
  std::string symbol;  // the glyph being defined
  int defs = 0;        // depth inside <defs>, where nothing is drawn
  // The <use>s of each open group; a group with any is one text.
  std::vector<std::vector<Point>> group_origins;
  std::vector<std::vector<std::string>> group_glyphs;
};

std::string attribute(const XML_Char** attrs, const char* name) {
  for (int i = 0; attrs[i] != nullptr; i += 2) {
    if (std::strcmp(attrs[i], name) == 0) return attrs[i + 1];
  }
  return {};
}

double number(const XML_Char** attrs, const char* name) {
  const std::string text = attribute(attrs, name);
  return text.empty() ? 0 : std::stod(text);
}

void add_path(Reader& r, const XML_Char** attrs, std::vector<std::vector<Point>> subpaths) {
  if (const auto m = matrix_of(attribute(attrs, "transform"))) {
    for (auto& sub : subpaths) {
      for (Point& p : sub) {
        p = {(*m)[0] * p.x + (*m)[2] * p.y + (*m)[4], (*m)[1] * p.x + (*m)[3] * p.y + (*m)[5]};
      }
    }
  }
  SvgPath path;
  path.style = style_of(attribute(attrs, "style"));
  Bounds b;
  for (const auto& sub : subpaths) {
    for (const Point p : sub) b.take(p);
  }
  path.bounds = b.rect();
  path.subpaths = std::move(subpaths);
  r.drawing.paths.push_back(std::move(path));
}

void start(void* data, const XML_Char* name, const XML_Char** attrs) {
  auto& r = *static_cast<Reader*>(data);
  const std::string element = name;
  if (element == "defs") ++r.defs;
  if (element == "symbol") r.symbol = attribute(attrs, "id");
  if (element == "path" && !r.symbol.empty()) {
    Bounds b;
    for (const auto& sub : subpaths_of(attribute(attrs, "d"))) {
      for (const Point p : sub) b.take(p);
    }
    r.glyphs[r.symbol].take(b);
    return;
  }
  if (r.defs > 0) return;
  if (element == "g") {
    r.group_origins.emplace_back();
    r.group_glyphs.emplace_back();
  } else if (element == "use" && !r.group_origins.empty()) {
    std::string href = attribute(attrs, "xlink:href");
    if (href.empty()) href = attribute(attrs, "href");
    r.group_origins.back().push_back({number(attrs, "x"), number(attrs, "y")});
    r.group_glyphs.back().push_back(href.substr(href.find('#') + 1));
  } else if (element == "path") {
    add_path(r, attrs, subpaths_of(attribute(attrs, "d")));
  } else if (element == "rect") {
    const double x = number(attrs, "x"), y = number(attrs, "y");
    const double w = number(attrs, "width"), h = number(attrs, "height");
    add_path(r, attrs, {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
  }
}

void end(void* data, const XML_Char* name) {
  auto& r = *static_cast<Reader*>(data);
  const std::string element = name;
  if (element == "defs") --r.defs;
  if (element == "symbol") r.symbol.clear();
  if (element != "g" || r.defs > 0 || r.group_origins.empty()) return;
  const std::vector<Point> origins = std::move(r.group_origins.back());
  const std::vector<std::string> ids = std::move(r.group_glyphs.back());
  r.group_origins.pop_back();
  r.group_glyphs.pop_back();
  if (origins.empty()) return;
  Bounds ink;
  for (std::size_t i = 0; i < origins.size(); ++i) {
    ink.take(r.glyphs[ids[i]].shifted(origins[i].x, origins[i].y));
  }
  if (ink.empty()) return;  // spaces alone
  SvgText text;
  text.ink = ink.rect();
  text.upright = origins.size() >= 2 && origins.front().x == origins.back().x &&
                 origins.front().y != origins.back().y;
  // "glyph3-12": the font's glyphs are those named "glyph3-", but for
  // "glyph3-0", the box cairo defines for a glyph the font lacks.
  const std::string font = ids.front().substr(0, ids.front().find('-') + 1);
  for (auto g = r.glyphs.lower_bound(font); g != r.glyphs.end() && g->first.starts_with(font);
       ++g) {
    if (g->first == font + "0") continue;
    const Rect outline = g->second.rect();
    text.height = std::max(text.height, text.upright ? outline.width : outline.height);
  }
  r.drawing.texts.push_back(text);
}

}  // namespace

bool SvgPath::filled() const {
  const std::string f = paint("fill");
  return !f.empty() && f != "none";
}

bool SvgPath::stroked() const {
  const std::string s = paint("stroke");
  return !s.empty() && s != "none";
}

std::string SvgPath::paint(const std::string& key) const {
  const auto it = style.find(key);
  return it == style.end() ? std::string() : it->second;
}

SvgDrawing read_svg(std::string_view bytes) {
  Reader reader;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &reader);
  XML_SetElementHandler(parser, start, end);
  if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) ==
      XML_STATUS_ERROR) {
    std::ostringstream error;
    error << XML_ErrorString(XML_GetErrorCode(parser)) << " at line "
          << XML_GetCurrentLineNumber(parser);
    reader.drawing.error = error.str();
  }
  XML_ParserFree(parser);
  return std::move(reader.drawing);
}

bool inside(const Rect& inner, const Rect& outer, double slack) {
  return inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
         inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

bool overlap(const Rect& a, const Rect& b, double slack) {
  return a.left < b.right() - slack && b.left < a.right() - slack && a.top < b.bottom() - slack &&
         b.top < a.bottom() - slack;
}

}  // namespace pilnet::test
