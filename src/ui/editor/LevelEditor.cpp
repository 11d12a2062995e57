/*
 * Runs the level editor window. It keeps one LevelDraft, shows it on a LevelCanvas, and turns
 * canvas strokes and rectangles into undoable edits, each storing the whole draft before and
 * after. Every change goes through DraftChanged, which drops old proof findings and resizes the
 * canvas; outside a stroke it also restarts a short timer whose timeout rechecks the level and
 * relists its problems. Saving, test play and proofs each check the level first. A proof writes
 * the draft to a test file and runs the autoplayer through ProofRunner behind a progress box; when
 * it finishes, the editor either offers to save and watch the solution or lists where it failed.
 * Opening or starting a level replaces the draft and clears the undo history.
 */
#include "ui/editor/LevelEditor.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QUndoCommand>
#include <array>

#include "play/HeadlessGame.h"
#include "play/KeyFile.h"
#include "play/TimerIntervals.h"
#include "solver/Solver.h"
#include "ui/Dialogs.h"
#include "ui/FileWriting.h"
#include "ui/editor/EditorTiles.h"
#include "ui/editor/LevelCanvas.h"
#include "ui/editor/ProofRunner.h"
#include "world/CellCodes.h"
#include "world/Geometry.h"
#include "world/LevelFile.h"
#include "world/Sha256.h"
#include "world/TileNames.h"

namespace gemrush {

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; tr() translates it where it is used.
constexpr const char* LevelFilter = QT_TRANSLATE_NOOP("gemrush::LevelEditor", "Level files (*.glv);;All files (*)");
const QString LevelSuffix = QStringLiteral("glv");
// The canvas zoom steps, in pixels per cell; zooming moves to the next entry.
constexpr std::array<int, 5> CellSizes = {16, 24, 32, 48, 64};
constexpr int PaletteIconPixels = 32;
constexpr int PaletteWidth = 280;
constexpr int ProblemsHeight = 130;
// Checking waits for a pause in the painting; a stroke checks once.
constexpr int CheckDelayMs = 120;
// Each undo step keeps two whole drafts, so the stack is capped and drops its oldest commands past
// this count.
constexpr int UndoLimit = 500;
constexpr const char* LineFeedLineEndsNote = QT_TRANSLATE_NOOP(
    "gemrush::LevelEditor",
    "The file's lines end with LF alone, which the game does not read as line ends; Save writes CR LF.");
constexpr const char* ProofCaption = QT_TRANSLATE_NOOP("gemrush::LevelEditor", "Prove It Can Be Won");

// One edit of the level: the draft before and after it.
class DraftEdit : public QUndoCommand {
 public:
  DraftEdit(std::function<void(const LevelDraft&)> apply, LevelDraft before, LevelDraft after, const QString& what)
      : QUndoCommand(what), apply_(std::move(apply)), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { apply_(before_); }
  // QUndoStack::push calls redo() at once. The draft already equals after_ by then, so that first
  // redo only refreshes the canvas and starts a check.
  void redo() override { apply_(after_); }

 private:
  std::function<void(const LevelDraft&)> apply_;
  LevelDraft before_;
  LevelDraft after_;
};

QString PlaceText(const std::optional<FileCell>& cell, const QString& kind, const QString& text) {
  if (!cell) return QStringLiteral("%1: %2").arg(kind, text);
  return QStringLiteral("line %1, column %2: %3: %4").arg(cell->Line).arg(cell->Column).arg(kind, text);
}

// The palette names the tiles in the player's language.
QString TileText(std::string_view name) { return QCoreApplication::translate("TileNames", std::string(name).c_str()); }

// A problem is listed whole as the checks word it, as `--check --all` prints it.
QString ProblemText(const LevelProblem& problem) {
  const QString kind = problem.Kind == ProblemKind::Error ? QStringLiteral("error") : QStringLiteral("warning");
  return PlaceText(problem.Cell, kind, QString::fromStdString(problem.Text));
}

// A line of the autoplayer's report as a sentence of a box.
QString Sentence(const std::string& line) {
  QString sentence = QString::fromStdString(line);
  // The first letter is raised and a period added: "no way out" becomes "No way out.".
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence + QLatin1Char('.');
}

}  // namespace

LevelEditor::LevelEditor(const SpriteSet& sprites, Dialogs& dialogs, EditorQuestions& questions, EditorHost& host)
    : sprites_(sprites), dialogs_(dialogs), questions_(questions), host_(host) {
  setObjectName(QStringLiteral("levelEditor"));
  history_.setUndoLimit(UndoLimit);
  // The canvas keeps references to sprites_ and draft_, which are members of this window and
  // outlive it.
  canvas_ = new LevelCanvas(sprites_, draft_, this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(canvas_);
  // The keys are the editor's own: typed characters choose tiles. No part takes the
  // focus (the problem list would take letters as a search, and arrow keys still
  // held from a test play would scroll the level away).
  scroll_->setFocusPolicy(Qt::NoFocus);
  // The window itself takes the focus, so keyPressEvent sees typed characters.
  setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(scroll_);

  auto* paletteDock = new QDockWidget(tr("Palette"), this);
  paletteDock->setObjectName(QStringLiteral("paletteDock"));
  paletteDock->setWidget(BuildPalette());
  addDockWidget(Qt::LeftDockWidgetArea, paletteDock);

  problems_ = new QListWidget(this);
  problems_->setObjectName(QStringLiteral("problemList"));
  auto* problemsDock = new QDockWidget(tr("Problems"), this);
  problemsDock->setObjectName(QStringLiteral("problemsDock"));
  problemsDock->setWidget(problems_);
  addDockWidget(Qt::BottomDockWidgetArea, problemsDock);
  resizeDocks({paletteDock}, {PaletteWidth}, Qt::Horizontal);
  resizeDocks({problemsDock}, {ProblemsHeight}, Qt::Vertical);
  problems_->setFocusPolicy(Qt::NoFocus);
  // Picking a problem row frames its cell and scrolls it into view.
  connect(problems_, &QListWidget::currentRowChanged, this, &LevelEditor::ShowProblemCell);

  size_ = new QLabel(this);
  statusBar()->addPermanentWidget(size_);

  proof_ = new ProofRunner(this);
  connect(proof_, &ProofRunner::Finished, this, &LevelEditor::ProofFinished);

  checkDelay_.setSingleShot(true);
  checkDelay_.setInterval(CheckDelayMs);
  connect(&checkDelay_, &QTimer::timeout, this, &LevelEditor::CheckNow);
  // The title's [*] marker follows the undo stack: it clears at the saved state and shows away
  // from it.
  connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

  connect(canvas_, &LevelCanvas::StrokeStarted, this, [this] {
    // The draft before the first cell is kept, so a whole stroke becomes one undo step.
    strokeStart_ = draft_;
    stroking_ = true;
  });
  connect(canvas_, &LevelCanvas::StrokeCell, this, [this](FileCell cell, bool erase) {
    // A StrokeCell with no stroke under way is ignored, and DraftChanged runs only when Paint
    // returns true.
    if (stroking_ && draft_.Paint(cell, erase ? Space : chosen_)) DraftChanged();
  });
  connect(canvas_, &LevelCanvas::StrokeEnded, this, [this] {
    stroking_ = false;
    // A stroke that changed nothing leaves no undo step.
    if (draft_ != strokeStart_) Commit(strokeStart_, tr("Paint"));
  });
  connect(canvas_, &LevelCanvas::RectangleDrawn, this, [this](FileCell from, FileCell to, bool erase) {
    const LevelDraft before = draft_;
    // min and max put the corners in order, so a drag in any direction fills the same rectangle.
    // DraftChanged is not called here: Commit pushes the edit, and its redo refreshes.
    for (int line = std::min(from.Line, to.Line); line <= std::max(from.Line, to.Line); ++line) {
      for (int column = std::min(from.Column, to.Column); column <= std::max(from.Column, to.Column); ++column) {
        draft_.Paint({line, column}, erase ? Space : chosen_);
      }
    }
    if (draft_ != before) Commit(before, tr("Fill Rectangle"));
  });

  BuildMenus();
  // SetDraft runs last because it uses the canvas, the size label and the status bar built above.
  SetDraft(LevelDraft{}, {});
  resize(1100, 800);
}

LevelEditor::~LevelEditor() = default;

void LevelEditor::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New Level"), QKeySequence::New, this, [this] { NewLevel(); });
  file->addAction(tr("&Open Level..."), QKeySequence::Open, this, [this] {
    // Unsaved changes are settled before the file box opens, so a cancel keeps the current draft.
    if (!MayDiscardChanges()) return;
    const QString path = dialogs_.AskOpenFile(this, tr(LevelFilter), LevelSuffix);
    if (!path.isEmpty()) OpenLevel(path);
  });
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { SaveAs(); });
  file->addSeparator();
  file->addAction(tr("&Close"), QKeySequence::Close, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  QAction* undo = history_.createUndoAction(this, tr("&Undo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = history_.createRedoAction(this, tr("&Redo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  QAction* rectangle = edit->addAction(tr("Fill &Rectangle"));
  rectangle->setObjectName(QStringLiteral("rectangleTool"));
  rectangle->setCheckable(true);
  rectangle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(rectangle, &QAction::toggled, canvas_, &LevelCanvas::SetRectangleMode);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  // zoomBy finds the current size and moves by the given number of places, clamped to the table.
  // At 32 pixels, +1 gives 48; at 64, +1 stays at 64. A size not in the table finds end() and
  // clamps to the last entry.
  auto zoomBy = [this](int change) {
    const auto at = std::find(CellSizes.begin(), CellSizes.end(), canvas_->CellPixels());
    const int index =
        std::clamp(static_cast<int>(at - CellSizes.begin()) + change, 0, static_cast<int>(CellSizes.size()) - 1);
    canvas_->SetCellPixels(CellSizes[static_cast<std::size_t>(index)]);
  };
  view->addAction(tr("Zoom &In"), QKeySequence::ZoomIn, this, [zoomBy] { zoomBy(+1); });
  view->addAction(tr("Zoom &Out"), QKeySequence::ZoomOut, this, [zoomBy] { zoomBy(-1); });

  QMenu* level = menuBar()->addMenu(tr("&Level"));
  level->addAction(tr("&Test Play"), QKeySequence(Qt::Key_F5), this, &LevelEditor::TestPlay);
  level->addAction(tr("&Prove It Can Be Won"), QKeySequence(Qt::Key_F6), this, &LevelEditor::ProveWinnable);
}

QWidget* LevelEditor::BuildPalette() {
  palette_ = new QListWidget(this);
  palette_->setObjectName(QStringLiteral("palette"));
  palette_->setIconSize(QSize(PaletteIconPixels, PaletteIconPixels));
  for (const TileName& tile : TileNames) {
    // A space would show as nothing, so its key is named in words.
    const QString key = tile.Code == Space ? tr("Space") : QString(QChar::fromLatin1(tile.Code));
    auto* item = new QListWidgetItem(QPixmap::fromImage(TileImage(sprites_, tile.Code)),
                                     QStringLiteral("%1    [%2]").arg(TileText(tile.Name), key), palette_);
    // The code is stored on the item so a change of selection can recover it without a lookup.
    item->setData(Qt::UserRole, QChar::fromLatin1(tile.Code));
  }
  connect(palette_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // currentItemChanged can pass null when the list loses its current item; the chosen code then
    // stays as it was.
    if (item) chosen_ = item->data(Qt::UserRole).toChar().toLatin1();
  });
  palette_->setFocusPolicy(Qt::NoFocus);
  return palette_;
}

void LevelEditor::ChooseTile(char code) {
  for (std::size_t index = 0; index < TileNames.size(); ++index) {
    if (TileNames[index].Code != code) continue;
    // Rows match indices into TileNames because BuildPalette added one item per tile, in that
    // order.
    palette_->setCurrentRow(static_cast<int>(index));
    palette_->scrollToItem(palette_->currentItem());
  }
}

void LevelEditor::keyPressEvent(QKeyEvent* event) {
  // The level's own characters choose their tiles: "#" the wall, "d" the diamond.
  const QString text = event->text();
  // Keys held with Ctrl, Alt or Meta are not plain. Shift is allowed, so upper-case codes can be
  // typed.
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // Only one ASCII character can be a cell code, which also makes toLatin1 exact.
  if (plain && text.size() == 1 && text[0].unicode() < 0x80) {
    const char code = text[0].toLatin1();
    if (TileNameOf(code)) {
      ChooseTile(code);
      return;
    }
  }
  // Any other key goes on to the base class.
  QMainWindow::keyPressEvent(event);
}

void LevelEditor::SetDraft(const LevelDraft& draft, const QString& path) {
  draft_ = draft;
  path_ = path;
  // Clearing and then marking the stack clean makes the new draft count as unmodified.
  history_.clear();
  history_.setClean();
  setWindowModified(false);
  setWindowTitle(tr("%1[*] - Level Editor").arg(LevelName()));
  // Another level starts with a view of its own: its top left corner, nothing marked.
  canvas_->SelectCell(std::nullopt);
  scroll_->horizontalScrollBar()->setValue(0);
  scroll_->verticalScrollBar()->setValue(0);
  statusBar()->clearMessage();
  DraftChanged();
  // The check runs at once rather than after the delay, so the list fits the new level straight
  // away; CheckNow also stops the timer DraftChanged just started.
  CheckNow();
}

void LevelEditor::Commit(const LevelDraft& before, const QString& what) {
  history_.push(new DraftEdit(
      [this](const LevelDraft& draft) {
        draft_ = draft;
        DraftChanged();
      },
      before, draft_, what));
}

void LevelEditor::DraftChanged() {
  // Proof findings name places in the old draft, so any change drops them.
  proofLines_.clear();
  canvas_->DraftChanged();
  size_->setText(tr("%1 x %2 (at most %3 x %4)")
                     .arg(draft_.Columns())
                     .arg(draft_.Lines())
                     .arg(MaxFileLineLength)
                     .arg(MaxFileLines));
  // During a stroke no timer starts. StrokeEnded clears stroking_ before Commit, whose redo calls
  // this again and starts a single check.
  if (!stroking_) checkDelay_.start();
}

void LevelEditor::CheckNow() {
  checkDelay_.stop();
  // report_ is kept because saving, test play and proofs all read whether it was accepted.
  report_ = CheckLevelText(draft_.Text());
  ListProblems();
}

void LevelEditor::ListProblems() {
  // Signals are blocked while rows are rebuilt, so currentRowChanged cannot reach ShowProblemCell
  // while problemCells_ is only partly filled.
  problems_->blockSignals(true);
  problems_->clear();
  problemCells_.clear();
  for (const LevelProblem& problem : report_.Problems) {
    problems_->addItem(ProblemText(problem));
    // problemCells_ runs parallel to the rows: row i's cell, if any, is entry i.
    problemCells_.push_back(problem.Cell);
  }
  if (report_.Unlisted > 0) {
    problems_->addItem(tr("and %1 more problems").arg(report_.Unlisted));
    // The summary row gets an empty entry so the later rows stay aligned.
    problemCells_.emplace_back();
  }
  for (const ReportLine& line : proofLines_) {
    problems_->addItem(PlaceText(line.Cell, QStringLiteral("proof"), QString::fromStdString(line.Text)));
    problemCells_.push_back(line.Cell);
  }
  // This row has no entry in problemCells_, so ShowProblemCell's bounds test skips it.
  if (problemCells_.empty()) problems_->addItem(tr("No problems: the game accepts this level."));
  problems_->blockSignals(false);
}

void LevelEditor::ShowProblemCell(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= problemCells_.size()) return;
  const auto& cell = problemCells_[static_cast<std::size_t>(row)];
  if (!cell) return;
  canvas_->SelectCell(*cell);
  const QPoint centre = canvas_->CentreOf(*cell);
  // The margins of three cells around the centre keep the cell's surroundings in view.
  scroll_->ensureVisible(centre.x(), centre.y(), canvas_->CellPixels() * 3, canvas_->CellPixels() * 3);
}

QString LevelEditor::LevelName() const { return path_.isEmpty() ? tr("untitled.glv") : QFileInfo(path_).fileName(); }

bool LevelEditor::MayDiscardChanges() {
  if (history_.isClean()) return true;
  switch (questions_.AskUnsaved(this, LevelName())) {
    // Save's result decides: a cancelled or failed save keeps the draft.
    case EditorQuestions::Unsaved::Save: return Save();
    case EditorQuestions::Unsaved::Discard: return true;
    case EditorQuestions::Unsaved::Cancel: break;
  }
  // Cancel breaks out of the switch and reaches this false.
  return false;
}

bool LevelEditor::NewLevel() {
  if (!MayDiscardChanges()) return false;
  SetDraft(LevelDraft{}, {});
  return true;
}

bool LevelEditor::OpenLevel(const QString& path) {
  std::string failure;
  const auto bytes = ReadLevelFileBytes(path.toStdString(), failure);
  if (!bytes) {
    dialogs_.ShowError(this, QString::fromStdString(failure));
    return false;
  }
  SetDraft(LevelDraft::ForEditing(*bytes), path);
  // Such a file opens as its author drew it; the game itself would refuse it.
  if (HasLineFeedLineEnds(*bytes)) statusBar()->showMessage(tr(LineFeedLineEndsNote));
  return true;
}

// A level with no path yet goes through Save As.
bool LevelEditor::Save() { return path_.isEmpty() ? SaveAs() : WriteTo(path_, true); }

bool LevelEditor::MaySaveRefused() {
  CheckNow();
  if (report_.Accepted()) return true;
  // One error is worded in the singular, any other count in the plural.
  const QString errors = report_.Errors == 1 ? tr("1 error") : tr("%1 errors").arg(report_.Errors);
  return questions_.AskYesNo(this, tr("Save"), tr("The game will refuse this level: %1. Save anyway?").arg(errors));
}

bool LevelEditor::SaveAs() {
  if (!MaySaveRefused()) return false;
  const QString path = dialogs_.AskSaveFile(this, tr(LevelFilter), LevelSuffix, ShownPath());
  // path_ and the title change only after a successful write.
  if (path.isEmpty() || !WriteTo(path, false)) return false;
  path_ = path;
  setWindowTitle(tr("%1[*] - Level Editor").arg(LevelName()));
  return true;
}

bool LevelEditor::WriteTo(const QString& path, bool askFirst) {
  // SaveAs passes false because it has already asked.
  if (askFirst && !MaySaveRefused()) return false;
  if (!WriteWholeFile(this, dialogs_, path, draft_.FileBytes())) return false;
  // Marking the stack clean clears the title's modified marker.
  history_.setClean();
  return true;
}

// An unsaved level is shown by the name "untitled.glv".
QString LevelEditor::ShownPath() const { return path_.isEmpty() ? LevelName() : path_; }

QString LevelEditor::WriteTestFile() {
  // The test copy takes the level's file name inside testFolder_, and each test or proof truncates
  // and rewrites it.
  const QString path = testFolder_.filePath(LevelName());
  const std::string bytes = draft_.FileBytes();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0) {
    dialogs_.ShowError(this, tr("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return {};
  }
  return path;
}

void LevelEditor::TestPlay() {
  CheckNow();
  if (!report_.Accepted()) {
    dialogs_.ShowInformation(this, tr("The game refuses this level as it is; see the problems."));
    return;
  }
  const QString path = WriteTestFile();
  if (path.isEmpty()) return;
  // When the test ends, the callback brings the editor back to the front and shows why.
  host_.TestPlay(path, ShownPath(), [this](const QString& why) {
    show();
    raise();
    activateWindow();
    statusBar()->showMessage(why);
  });
}

void LevelEditor::ProveWinnable() {
  CheckNow();
  if (!report_.Accepted()) {
    dialogs_.ShowInformation(this, tr("The game refuses this level as it is; see the problems."));
    return;
  }
  proofLevelPath_ = WriteTestFile();
  // If a proof is already running, the test file is still rewritten but no new proof starts.
  if (proofLevelPath_.isEmpty() || proof_->IsRunning()) return;
  // The proved bytes are kept to compare later with the draft and with the saved file.
  provedBytes_ = draft_.FileBytes();
  HeadlessGame start;
  if (!start.Load(LevelSource::File(proofLevelPath_.toStdString()))) return;
  // The bar's range is the number of diamonds left at the start; each Progress signal sets the
  // count collected.
  proofProgress_ = new QProgressDialog(tr("The autoplayer is playing the level..."), tr("Cancel"), 0,
                                       start.State().DiamondsLeft, this);
  proofProgress_->setObjectName(QStringLiteral("proofProgress"));
  proofProgress_->setWindowTitle(tr(ProofCaption));
  // A minimum duration of 0 shows the box at once. With auto close and auto reset off, reaching
  // the maximum does not hide the box before ProofFinished.
  proofProgress_->setMinimumDuration(0);
  proofProgress_->setAutoClose(false);
  proofProgress_->setAutoReset(false);
  // The Cancel button asks the runner to stop.
  connect(proofProgress_, &QProgressDialog::canceled, proof_, &ProofRunner::Cancel);
  // With the box as context, this connection goes when the box is deleted.
  connect(proof_, &ProofRunner::Progress, proofProgress_,
          [this](int collected, int inAll, qint64 positions, const QString& round) {
            proofProgress_->setValue(collected);
            const QString figures =
                tr("%1 of %2 diamonds collected, %3 positions explored").arg(collected).arg(inAll).arg(positions);
            proofProgress_->setLabelText(round.isEmpty() ? figures : tr("Digging %1: %2").arg(round, figures));
          });
  proof_->Start(start);
  proofProgress_->show();
}

void LevelEditor::ProofFinished(const SolverResult& result) {
  // Hidden now: the boxes below run their own event loops, which do not delete it.
  proofProgress_->hide();
  // deleteLater is used because this runs from the runner's signal; the pointer is cleared so it
  // is not used again.
  proofProgress_->deleteLater();
  proofProgress_ = nullptr;
  if (result.Found) {
    ProofWon(result);
  } else {
    ProofFailed(result);
  }
  // ProofEnded is emitted only after the modal boxes above have closed.
  emit ProofEnded(result.Found);
}

void LevelEditor::ProofFailed(const SolverResult& result) {
  if (result.Cancelled) {
    dialogs_.ShowInformation(this, tr("The proof was cancelled before the autoplayer won the level."));
    return;
  }
  // The places go to the problem list, where a click shows each one, while they are
  // places of the level shown.
  const bool stillProved = draft_.FileBytes() == provedBytes_;
  QString text = tr("The autoplayer did not win the level.");
  for (const ReportLine& line : result.Report) {
    if (line.Cell && stillProved) {
      proofLines_.push_back(line);
    } else {
      // Lines without a cell, or with places that are now stale, join the box's text as sentences.
      text += QLatin1Char('\n') + Sentence(line.Text);
    }
  }
  ListProblems();
  if (!proofLines_.empty()) text += tr("\nThe places are listed under Problems; click one to see it.");
  dialogs_.ShowInformation(this, text);
}

void LevelEditor::ProofWon(const SolverResult& result) {
  const QString won =
      tr("The autoplayer won the level in %1 ticks (%2 s at Normal speed).")
          .arg(result.Ticks)
          .arg(static_cast<double>(result.Ticks) * NormalSpeedInterval / MillisecondsPerSecond, 0, 'f', 1);
  // The solution is offered only when the level has a path and the file on disk holds exactly the
  // proved bytes, since the keys win only that level.
  if (!path_.isEmpty() && FileHoldsProvedLevel()) {
    const QFileInfo level(path_);
    // "cave.glv" gives "cave.keys" in the same folder, the name KeysFileOf gives a level file.
    const QString solutionPath = level.dir().filePath(level.completeBaseName() + QStringLiteral(".keys"));
    if (questions_.AskYesNo(
            this, tr(ProofCaption),
            won + tr("\nSave the solution beside the level as %1?").arg(QFileInfo(solutionPath).fileName()))) {
      // The header names the level file with a digest of the proved bytes, and records the outcome
      // and the tick count.
      const KeyFileHeader header{LevelFileOf(path_.toStdString(), LevelDigest(provedBytes_)), RunOutcome::LevelComplete,
                                 result.Ticks};
      WriteWholeFile(this, dialogs_, solutionPath, KeyFileText(header, result.Script));
    }
  } else {
    // Keys saved beside another level would not win it.
    dialogs_.ShowInformation(this, won + tr("\nThe level proved is not the one saved in its file: save "
                                            "the level, then prove it again to keep its solution."));
  }
  if (questions_.AskYesNo(this, tr(ProofCaption), won + tr("\nWatch it now?"))) {
    // Watching plays the test copy written for the proof, shown under the author's file name.
    host_.WatchSolution(proofLevelPath_, ShownPath(), result.Script);
  }
}

bool LevelEditor::FileHoldsProvedLevel() const {
  std::string failure;
  const auto bytes = ReadLevelFileBytes(path_.toStdString(), failure);
  // A file that cannot be read counts as not holding the proved level.
  return bytes && *bytes == provedBytes_;
}

void LevelEditor::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The editor takes the focus whenever it is shown, so typed characters choose tiles at once.
  setFocus();
}

void LevelEditor::closeEvent(QCloseEvent* event) {
  if (!MayDiscardChanges()) {
    event->ignore();
    return;
  }
  // Closing also cancels any proof still running.
  proof_->Cancel();
  event->accept();
}

}  // namespace gemrush
