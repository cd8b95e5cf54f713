// A program of the suite: its application, window and canvas, the headless
// options (--keys, --no-chain, --dump), starting the next program, printing.
#pragma once

#include <QApplication>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/canvas.h"
#include "common/frame/form.h"
#include "common/frame/printer.h"

namespace okel::frame {

struct StartResult {
  bool ok = false;
  std::string message;  // why it could not start, in Italian
};

class Program {
 public:
  // Reads and removes the suite's options from the command line, creates the
  // application (offscreen when scripted without a display) and the window.
  Program(int& argc, char** argv, std::string name);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const std::string& name() const { return name_; }
  Canvas& canvas() { return canvas_; }
  Form& form() { return *form_; }

  // Shows the window, runs start (the start sequence), then the key script or
  // the event loop. Returns the exit status (2 for a script naming no control).
  int run(const std::function<void()>& start);
  // The program ends once the current key has been handled.
  void end();
  bool ended() const { return ended_; }

  // Starts the next program of the suite (looked up next to this one) and ends
  // this one; with --no-chain prints "next: NAME" instead. On failure nothing
  // changes and the message says why.
  StartResult startNext(const std::string& program);
  // Starts a viewer beneath which this program stays ("start: NAME").
  StartResult startViewer(const std::string& program);
  // Opens a document installed next to the programs with the desktop's reader.
  StartResult openDocument(const std::string& document);

  // Keeps the window alive (painting, keys queued) for ms milliseconds.
  void wait(int ms);
  void beep();
  bool noChain() const { return noChain_; }
  bool scripted() const { return scripted_; }

  // What happened to the last print job; hook to show it on the screen.
  void setPrintHook(std::function<void(const PrintOutcome&)> h) { printHook_ = std::move(h); }
  // Sends the pages printed so far by the current command (one PDF without a
  // printer); done anyway when the command returns to the event loop.
  void flushPrint();

  // The folder of the programs.
  static std::filesystem::path binDir();

 private:
  bool runScript();
  void writeDump();

  std::string name_;
  std::unique_ptr<QApplication> app_;
  Canvas canvas_;
  std::unique_ptr<Form> form_;
  std::string keys_;
  std::string dumpPath_;
  bool scripted_ = false;
  bool noChain_ = false;
  bool ended_ = false;
  int status_ = 0;
  std::function<void(const PrintOutcome&)> printHook_;
  std::vector<Page> pendingPrint_;  // pages of the command being done, for one PDF
  void deliverPrint(const std::vector<Page>& pages);
};

}  // namespace okel::frame
