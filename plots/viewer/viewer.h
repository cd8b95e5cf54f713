// The common machinery of the plot viewers (toothplot, rot, fill, profplot,
// groundplot, intplot): the calibrated A4 landscape page, the automatic and the
// typed scale, the common keys, the memo line, the normal section, printing and
// the error recovery. A program derives from Viewer and supplies its files, its
// framing and its picture; Viewer keeps the state between keys and runs the keys.
//
// How a program builds on it:
//   class MyPlot : public plots::Viewer {
//     std::string load() override;                   // read the files; "" or a message naming the file
//     double moduleMm() const override;              // mn, mm
//     plots::Framing framing() const override;       // centre, half height and k of the automatic scale
//     void drawPicture(plots::Plot& p) override;     // the picture in module units, y upwards
//     std::vector<std::string> captionLines(bool paper) const override;  // gear name ...
//   };
//   main: Program program(argc, argv, "myplot"); MyPlot v(program, options); program.run([&] { v.start(); });
// Optional hooks: an option page (drawOptions/optionKey, enterToOptions), keys of
// its own (pictureKey), a sub-view left by Esc (escape), the explanation of the
// typed scale, memo items, captions that differ on paper. The picture is drawn by
// the same drawPicture on the screen page and on the printed sheet; plot.paper()
// tells which, for the marks that only paper shows. Both pages are in millimetres
// of paper: the screen page about the picture's centre (1.46754 kv 105 either side,
// 105 / 0.91 up and down), the sheet from its left margin -30 (PrinterSheet); a
// text placed in the picture goes at plot.pageX(x), plot.pageY(y) of plot.page().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/files/codici.h"
#include "common/frame/program.h"
#include "plots/viewer/memo_line.h"
#include "plots/viewer/plot.h"
#include "plots/viewer/plot_scale.h"

namespace okel::plots {

struct ViewerOptions {
  // The keypad set (profplot, rot): 1 and 3 lower the scale by 1 and 5, 7 and 9
  // raise it, 2, 8, 4, 6 move the view down, up, left, right by moveStep, 5 shows the scale.
  bool keypad = false;
  // The set of groundplot: Z the typed scale, A up and B down by 0.02, D and S
  // sideways by 0.05 (module units); A and S then leave the common set.
  bool zoomKeys = false;
  double moveStep = 0.1;  // module units, keypad moves
  // "m" adds "L'inquadratura in stampa risulta leggermente più stretta".
  bool narrowerPrintNote = false;
  // The program's keys (pictureKey) are offered first on the picture, before the
  // common ones after Esc and Enter (rot: "o" thick lines, its own keypad).
  bool programKeysFirst = false;
};

// The option-page lines of a helical gear's sections, for the viewers that list them.
inline constexpr const char* kTransverseSectionLine = "-  sezione  Trasversale:   t   (già di default)";
inline constexpr const char* kNormalSectionLine1 =
    "-  sezione  Normale:   n   (NB:  La «sezione normale» è ottenuta riportando in piano";
inline constexpr const char* kNormalSectionLine2 = "le corde normali alle eliche locali al variare del raggio.)";
// Option-page lines that read the same in every viewer that lists them.
inline constexpr const char* kOptionsLine =
    "OPZIONI:   avuto il disegno, battere la lettera evidenziata (maiuscola o minuscola).";
inline constexpr const char* kScaleLine = "-  variare  Scala:   s";
inline constexpr const char* kMarkFinalLine =
    "-  per marcare il profilo finale nella stampa:   o   (prima battuta = Sì,  seconda = No)";
inline constexpr const char* kPrintLine = "-  staMpa  su  carta  o  Acrobat®:   m";

// The scale bar of a printed sheet from (x, y), millimetres of paper: "10 mm" of
// the gear while it stays within 120 mm of paper at scale n, else "1 mm".
void scaleBar(frame::Page& page, double x, double y, double n);

// What the viewer keeps between keys.
struct ViewState {
  double n = 1;           // scale n : 1
  double dx = 0, dy = 0;  // view moved from the framing's centre, module units
  bool memo = true;       // memo line shown ("p": first press off)
  bool normal = false;    // normal section ("n"), helical gears only
  bool mark = false;      // final profile marked in the print ("o")
};

class Viewer {
 public:
  Viewer(frame::Program& program, ViewerOptions options);
  virtual ~Viewer() = default;
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // Reads CODICI and the program's files; shows the option page (where the
  // program has one) or the picture; a failure shows its message and Esc ends.
  void start();

  // The key dispatcher (upper-cased key codes); public for the tests.
  void key(int code);
  const ViewState& state() const { return state_; }
  // The window of the picture as it is now.
  PlotWindow window() const;

 protected:
  // ---- what each program supplies
  // Reads the program's files: "" when all is well, else the message naming the
  // file (lines apart by '\n').
  virtual std::string load() = 0;
  virtual double moduleMm() const = 0;
  virtual bool helical() const { return false; }
  // Centre, half height h and factor k of the automatic scale n = round0(k 105 / mn / h).
  virtual Framing framing() const = 0;
  // The picture, module units, y upwards; the section is state().normal.
  virtual void drawPicture(Plot& plot) = 0;
  // Lines at the top of the picture (paper false) and of the printed sheet (paper
  // true): the program's caption, the gear, what is compared. The viewer adds the
  // scale and the section.
  virtual std::vector<std::string> captionLines(bool paper) const = 0;
  // The lines of the scale and the section under the captions of the screen.
  virtual std::vector<std::string> scaleLines() const;
  // Lines of the typed-scale page above "Input la scala voluta e battere Invio".
  virtual std::vector<std::string> scaleExplanation() const;
  // Items of the memo line between the common ones and "USCITA:  Esc".
  virtual std::vector<MemoItem> extraMemoItems() const { return {}; }

  // The option page: hasOptions says whether the program has one (it is then shown
  // first); drawOptions draws it and shows its commands; optionKey takes its keys.
  virtual bool hasOptions() const { return false; }
  virtual void drawOptions() {}
  virtual void optionKey(int /*code*/) {}
  // Enter on the picture: true when it returns to the option page.
  virtual bool enterToOptions() const { return false; }
  // Esc on the picture: true when the program left a sub-view (it redraws).
  virtual bool escape() { return false; }
  // Keys of the program on the picture: true when taken.
  virtual bool pictureKey(int /*code*/) { return false; }
  // Called when the initial picture is restored ("a", Enter, after an error),
  // before the framing: the program resets its own state.
  virtual void resetPicture() {}
  // Esc that ends the program (on any page): true when the program saw to its
  // ending itself (it started another program).
  virtual bool leave() { return false; }
  // The whole memo line of a program that lists its own keys; empty: the common one.
  virtual std::vector<MemoItem> ownMemoItems() const { return {}; }
  // The texts and the scale bar of the printed sheet drawn by the program: false
  // leaves them to the viewer. The font is the one of the print job.
  virtual bool drawSheetTexts(frame::Page& /*page*/, const PrinterSheet& /*sheet*/) { return false; }
  virtual frame::FontSpec sheetFont() const;

  // ---- services for the program
  // The picture from its automatic framing and scale, view not moved.
  void restart();
  // The picture with the state as it is.
  void showPicture();
  void showOptions();
  // A message page (a file that cannot be read ...): Esc ends the program.
  void fail(const std::vector<std::string>& lines);
  ViewState& viewState() { return state_; }
  frame::Program& program() { return program_; }
  frame::Form& form() { return form_; }
  frame::Canvas& canvas() { return canvas_; }
  const Codici& codici() const { return codici_; }
  // "Sezione trasversale" or "Sezione normale".
  std::string sectionName() const;
  // "    Scala    " n "/ 1".
  std::string scaleText() const;

 private:
  enum class Mode { Options, Picture, ScaleBox, Failed, Error };
  void pictureKeyDefault(int code);
  void askScale(const std::string& warning = {});
  bool scaleBoxKey(int code);
  void print();
  void drawOnPaper();
  void errorCondition();
  void drawCaptions(frame::Page& page, double x, double y, double step, const frame::FontSpec& font);
  std::vector<MemoItem> memoItems() const;
  frame::UserScale screenScale() const;

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  ViewerOptions options_;
  Codici codici_;
  ViewState state_;
  Framing framing_;
  Mode mode_ = Mode::Failed;
  int scaleLabel_ = -1, scaleBox_ = -1;
  std::string note_;  // one line under the captions until the next key (where a print went, the scale)
};

}  // namespace okel::plots
