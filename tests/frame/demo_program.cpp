// A small program on the frame, for the frame's own end-to-end tests: a title,
// two commands, one input box, a two-page report on paper.
#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/gearmath.h"
#include "common/numtext.h"

using namespace okel::frame;

int main(int argc, char** argv) {
  Program program(argc, argv, "frame_demo");
  Form& form = program.form();
  Canvas& c = program.canvas();
  int typed = 0;
  const int print = form.addButton("&Stampa", {0.03, 0.08, 0.18, 0.05});
  form.addButton("Esc = uscita", {0.22, 0.08, 0.18, 0.05}, kKeyEsc);
  const int prompt = form.addLabel("Valore", {0.10, 0.22, 0.80, 0.04});
  const int box = form.addBox("valore", {0.10, 0.25, 0.82, 0.03}, prompt);
  // The box and its label stay hidden until V shows the label and focuses the box.
  form.setBoxVisible(box, false);
  form.setLabelVisible(prompt, false);

  // Redraws the screen: the key count, α (from 'a') followed by "n = 20" on y 30, and a circle at
  // 50,60 with radius 5.
  auto drawMain = [&] {
    c.sScalV();
    c.sPagV();
    c.printAt(0, 20, "Tasti battuti:" + okel::fVq(typed));
    c.sLxy(0, 30);
    c.sLq('a');
    c.print("n = 20");
    c.screenPage().circle(50, 60, 5);
    form.refresh();
  };
  // Takes only Enter: the typed text is parsed with fp and printed back with fVq, so "12,5" comes
  // out as 12,5.
  form.setBoxKeyHandler([&](int, int code) {
    if (code != kKeyEnter) return false;
    std::string typedText = form.boxText(box);
    c.printAt(0, 40, "Valore letto:" + okel::fVq(okel::fp(typedText)));
    form.focusKeyBox();
    return true;
  });
  form.setDispatcher([&](int key) {
    // Every key is counted first, Esc, V, S and P included, but only keys that reach drawMain show
    // the new count.
    ++typed;
    if (key == kKeyEsc) {
      program.end();
      return;
    }
    if (key == 'V') {
      form.setLabelVisible(prompt, true);
      form.focusBox(box);
      return;
    }
    if (key == 'S') {
      c.setHeaderLine("Elaborazione n. AA / 1 . 1");
      c.setSiglaLines({"SIGLA DI PROVA"});
      c.startReport();
      c.sPagS();
      // 70 lines with a line step of 1 overflow the first page, giving the two-page report the
      // print test expects.
      for (int i = 1; i <= 70; ++i) {
        c.print("Riga" + okel::fVq(i));
        c.setLineStep(1);
        c.sL0y();
      }
      c.endDocument();
      return;
    }
    if (key == 'P') {  // one page only
      c.startReport();
      c.sPagS();
      c.print("Una pagina");
      c.endDocument();
      return;
    }
    drawMain();
  });
  (void)print;
  return program.run(drawMain);
}
