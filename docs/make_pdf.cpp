// Build-time tool: lays out an HTML source with QTextDocument and writes it as an A4 PDF.
// Usage: okel_make_pdf SOURCE.html OUTPUT.pdf [TITLE]; runs without a display (offscreen platform).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: %s SOURCE.html OUTPUT.pdf [TITLE]\n", argv[0]);
    return 2;
  }
  const QString sourcePath = args[1], outPath = args[2];
  const QString title = args.size() > 3 ? args[3] : QFileInfo(outPath).completeBaseName();

  QFile source(sourcePath);
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
    return 1;
  }
  const QString html = QString::fromUtf8(source.readAll());

  QTextDocument doc;
  QFont body("Liberation Serif");
  body.setPointSizeF(10.5);
  doc.setDefaultFont(body);
  doc.setDocumentMargin(0);
  doc.setHtml(html);

  if (!QDir().mkpath(QFileInfo(outPath).absolutePath())) {
    std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(outPath));
    return 1;
  }
  // Written to a temporary name first, so that a failed run never leaves a half document behind.
  const QString partPath = outPath + ".part";
  {
    QPdfWriter pdf(partPath);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(title);
    pdf.setCreator("OKEL-UNEV");
    // Without a page size of its own the document is paginated on the A4 sheet with 2 cm margins
    // and the page number at the foot of every page.
    doc.print(&pdf);
  }
  QFile::remove(outPath);
  if (QFileInfo(partPath).size() == 0 || !QFile::rename(partPath, outPath)) {
    QFile::remove(partPath);
    std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
    return 1;
  }
  return 0;
}
