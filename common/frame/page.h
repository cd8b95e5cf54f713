// A page as a list of drawing operations in user units (about a millimetre on
// paper): the one thing the screen and the printer both draw. No Qt here.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace okel::frame {

struct Color {
  int r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};

// Font families by the names the screens use; the painter maps them to the fonts
// installed (Times New Roman and Arial to their metric twins, Symbol to Greek
// letters in the serif face). Size in points of the device.
struct FontSpec {
  std::string family = "Ms Sans Serif";
  double size = 11;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

// The user coordinates of a page: the device's drawing area runs from (left, top)
// to (left + width, top + height), y downwards.
struct UserScale {
  double left = 0, top = 0, width = 190, height = 125;
};

struct TextOp {
  double x, y;  // top-left corner of the text
  std::string text;
  FontSpec font;
  Color color;
};
struct LineOp {
  double x1, y1, x2, y2;
  Color color;
  double width;  // in device pixels on the screen, in points on paper
};
struct CircleOp {
  double x, y, r;
  Color color;
  double width;
};
struct PointOp {
  double x, y;
  Color color;
};
struct RectOp {  // filled rectangle
  double x1, y1, x2, y2;
  Color color;
};
using DrawOp = std::variant<TextOp, LineOp, CircleOp, PointOp, RectOp>;

class Page {
 public:
  Page() = default;
  explicit Page(UserScale scale) : scale_(scale) {}

  void clear() { ops_.clear(); }
  void setScale(UserScale s) { scale_ = s; }
  const UserScale& scale() const { return scale_; }
  void setBackground(Color c) { background_ = c; }
  Color background() const { return background_; }
  // On paper: A4 portrait (the reports) or landscape (the plot sheets).
  void setLandscape(bool landscape) { landscape_ = landscape; }
  bool landscape() const { return landscape_; }

  void text(double x, double y, std::string s, const FontSpec& font, Color c = kBlack) {
    ops_.push_back(TextOp{x, y, std::move(s), font, c});
  }
  void line(double x1, double y1, double x2, double y2, Color c = kBlack, double width = 1) {
    ops_.push_back(LineOp{x1, y1, x2, y2, c, width});
  }
  // The four sides of the rectangle with corners (x1, y1) and (x2, y2).
  void box(double x1, double y1, double x2, double y2, Color c = kBlack, double width = 1);
  void circle(double x, double y, double r, Color c = kBlack, double width = 1) {
    ops_.push_back(CircleOp{x, y, r, c, width});
  }
  void point(double x, double y, Color c = kBlack) { ops_.push_back(PointOp{x, y, c}); }
  void fill(double x1, double y1, double x2, double y2, Color c) { ops_.push_back(RectOp{x1, y1, x2, y2, c}); }

  const std::vector<DrawOp>& ops() const { return ops_; }
  // An operation already recorded, for a layout settled after its rows are written
  // (nullptr when op i is not of that kind).
  template <class Op>
  Op* opAt(std::size_t i) {
    return i < ops_.size() ? std::get_if<Op>(&ops_[i]) : nullptr;
  }
  bool empty() const { return ops_.empty(); }

 private:
  UserScale scale_;
  Color background_{255, 255, 255};
  bool landscape_ = false;
  std::vector<DrawOp> ops_;
};

// The dump lines of a page: text, line and circle items in drawing order,
// tab-separated, coordinates with 2 decimals.
std::string dumpPage(const Page& page);

}  // namespace okel::frame
