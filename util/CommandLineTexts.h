/*
 * Holds the terminal's wording as pairs of an English and a Japanese QString, and maps lines of
 * the window's messages to such pairs. A caller takes a Text, picks the language with In and then
 * fills in the %1, %2 and %3 itself, so a pair written out here carries the same marks in both
 * languages. The second path goes through kWindowTexts: a line of the window's text is looked up
 * by its window pattern, and the Text beside it is what the terminal says. Some Japanese halves
 * there are the strings of Texts themselves, so rewording one of those changes the window and the
 * terminal together.
 */
#pragma once

#include <QString>

#include "util/Texts.h"

// Every text of the command line, in English and in Japanese side by side.
// The terminal speaks one language, the user's: Japanese under a Japanese
// locale, English otherwise, the window's messages included (kWindowTexts).
// Lines end in LF, as a terminal's do.
namespace CommandLineTexts {

// Filled by position, English first. Both members are QStrings, so a pair given the wrong way
// round still compiles and each user gets the other language.
struct Text {
  QString english;
  QString japanese;

  // Gives a reference into this Text, not a copy: it holds as long as the Text does, which for the
  // constants below is until the program ends. kNoPath.In(false) is "No PATH given."
  const QString& In(bool inJapanese) const { return inJapanese ? japanese : english; }
};

// The help's text above the options: lines of 79 columns at most, as Qt
// prints it as it is.
inline const Text kDescription{
    QStringLiteral("Removes the files whose extensions are checked in the list bak.lst, into the\n"
                   "trash or for good. With a PATH alone it opens the window and cleans PATH as a\n"
                   "drop on its file list does; with --no-window it cleans every PATH without a\n"
                   "window.\n"
                   "\n"
                   "A run ends with one line on standard error: the files removed, the files that\n"
                   "stayed and the folders visited (the folders whose files were looked at). On a\n"
                   "terminal, a run of more than a second shows how far it has come on one line\n"
                   "there. SIGINT, SIGTERM or SIGHUP stops a run after the file under way; a\n"
                   "second one of the same kind ends it at once.\n"
                   "\n"
                   "Exit status: 0 every file went; 1 some stayed, or a folder had become a link;\n"
                   "2 bad usage, a PATH that is not there or is neither a file nor a folder, a\n"
                   "list that cannot be read, or standard output that cannot be written; 128 + N\n"
                   "stopped by signal N."),
    QStringLiteral("拡張子リスト bak.lst でチェックされた拡張子のﾌｧｲﾙを、ごみ箱へ移すか\n"
                   "完全に削除します。PATH だけを指定するとウィンドウを開き、ﾌｧｲﾙ一覧への\n"
                   "ドロップと同じように PATH を掃除します。--no-window を指定すると、\n"
                   "ウィンドウなしですべての PATH を掃除します。\n"
                   "\n"
                   "最後に標準エラー出力へ 1 行で、削除したﾌｧｲﾙ、残ったﾌｧｲﾙ、調べたﾌｫﾙﾀﾞ\n"
                   "(ﾌｧｲﾙを調べたﾌｫﾙﾀﾞ) の数を表示します。端末では、1 秒を超える処理の\n"
                   "進み具合をそこに 1 行で表示します。SIGINT、SIGTERM、SIGHUP を受けると、\n"
                   "処理中のﾌｧｲﾙを終えてから止まります (同じシグナルをもう一度受けると、\n"
                   "すぐに終了します)。\n"
                   "\n"
                   "終了ステータス: 0 すべて削除した。1 残ったﾌｧｲﾙがある、またはﾘﾝｸに\n"
                   "変わったﾌｫﾙﾀﾞがあった。2 使い方の誤り、存在しない PATH、ﾌｧｲﾙでも\n"
                   "ﾌｫﾙﾀﾞでもない PATH、読み込めない拡張子リスト、書き込めない標準出力。\n"
                   "128 + N シグナル N で中断した。")};

// By this text a PATH of /a/b/c.txt means the folder /a/b, not that one file.
inline const Text kPathArgument{
    QStringLiteral("A folder to clean, or a file standing for the folder that holds it."),
    QStringLiteral("掃除するﾌｫﾙﾀﾞ、またはそのﾌｫﾙﾀﾞを表すﾌｧｲﾙ。")};

inline const Text kHelpOption{QStringLiteral("Shows this help and exits."),
                              QStringLiteral("このヘルプを表示して終了します。")};
inline const Text kVersionOption{QStringLiteral("Shows the version and exits."),
                                 QStringLiteral("バージョンを表示して終了します。")};
// The option's name is also written out in kDescription and kNeedsNoWindow, in both languages; a
// new name has to go into those texts too.
inline const Text kNoWindowOption{
    QStringLiteral("Cleans each PATH without opening a window."),
    QStringLiteral("ウィンドウを開かずに、それぞれの PATH を掃除します。")};
// Without it the folders below are cleaned as well. The kPathNotFound row of kWindowTexts names
// --folder-only as the way to clean a hidden path, so the two texts have to agree.
inline const Text kFolderOnlyOption{
    QStringLiteral("Cleans the folder alone, not the folders below it."),
    QStringLiteral("指定ﾌｫﾙﾀﾞのみを掃除します (下のﾌｫﾙﾀﾞは掃除しません)。")};
inline const Text kForGoodOption{QStringLiteral("Deletes for good instead of moving to the trash."),
                                 QStringLiteral("ごみ箱へ移さずに完全に削除します。")};
// A dry run has wording of its own further down (kDrySummary, kDryProgress, kDryRunMark), which
// says "would be" so that nobody takes the list for files already gone.
inline const Text kDryRunOption{
    QStringLiteral("Lists the files that would be removed, one path a line, and removes nothing."),
    QStringLiteral("削除されるﾌｧｲﾙを 1 行に 1 つずつ表示し、何も削除しません。")};
// The paths go to standard output while the summary line goes to standard error, so a list sent
// into a pipe or a file does not end with the summary.
inline const Text kVerboseOption{
    QStringLiteral("Lists each file on standard output as it is removed, one path a line."),
    QStringLiteral("削除したﾌｧｲﾙを、削除するたびに標準出力へ 1 行に 1 つずつ表示します。")};
// A file name on Linux may hold a newline but never a NUL. A name made of "a", a newline and "b"
// would read as two paths in a list of lines; ended by a NUL it stays one.
inline const Text kNulOption{
    QStringLiteral("With --dry-run or --verbose, ends each path with a NUL instead of a newline."),
    QStringLiteral("--dry-run か --verbose で、それぞれのパスを改行ではなく NUL で終えます。")};

// Bad usage; %1 is an option's name.
inline const Text kNeedsNoWindow{QStringLiteral("%1 is only for --no-window."),
                                 QStringLiteral("%1 は --no-window と一緒にしか使えません。")};
// Names the three uses in which paths are listed. It has to keep step with kNulOption and
// kHistoryOption, which tell the user the same from the other side.
inline const Text kNulNeedsAList{
    QStringLiteral("-0 is only for --dry-run or --verbose, or --history ID."),
    QStringLiteral("-0 は --dry-run か --verbose、または --history ID と一緒にしか使えません。")};
// The path stands last of the seven fields, so the six before it keep their places whatever
// characters the path holds. Both languages name the fields in the same order.
inline const Text kHistoryOption{
    QStringLiteral("Lists the runs on record, one a line: id, began, mode, files removed, files\n"
                   "that stayed, how it ended, path. With an ID, lists that run's files instead,\n"
                   "each with where it is now (with -0, each ends with a NUL)."),
    QStringLiteral("記録された処理を 1 行にひとつ表示します (ID、開始時刻、方法、削除した\n"
                   "ﾌｧｲﾙ数、残ったﾌｧｲﾙ数、終わり方、パス)。ID を指定すると、その処理の\n"
                   "ﾌｧｲﾙを今ある場所とともに表示します (-0 でそれぞれを NUL で終えます)。")};
// A file goes back only where its name is free, so an undo replaces nothing. The files it has to
// leave are told of by the kUndoStayedWhere row of kWindowTexts.
inline const Text kUndoOption{
    QStringLiteral("Puts the files of the last trash run on record (or of the run ID) back into\n"
                   "the folders they came from, where their names are free."),
    QStringLiteral("最後にごみ箱へ移した処理 (または ID の処理) のﾌｧｲﾙを、元のﾌｫﾙﾀﾞの\n"
                   "同じ名前が空いている場所へ戻します。")};
inline const Text kRecordArguments{
    QStringLiteral("--history and --undo take at most one ID and no option but -0."),
    QStringLiteral("--history と --undo に指定できるのは ID ひとつと -0 だけです。")};
// About a record (%1: its id).
inline const Text kNoSuchRun{QStringLiteral("%1: no such run on record"),
                             QStringLiteral("%1: その処理の記録はありません")};
// Has no %1, unlike its neighbours: it is for an undo without an ID, when there is no run to name.
inline const Text kNoTrashRun{QStringLiteral("no trash run is on record"),
                              QStringLiteral("ごみ箱へ移した処理の記録はありません")};
// Here the record is refused because of whose file it is, without being read; kRecordUnreadable is
// for a read that was tried and failed.
inline const Text kRecordNotOwn{
    QStringLiteral("%1: the record is not a file of this user's alone and is not read"),
    QStringLiteral("%1: 記録がこのユーザーだけのﾌｧｲﾙではないため、読みません")};
inline const Text kRecordUnreadable{QStringLiteral("%1: the record could not be read"),
                                    QStringLiteral("%1: 記録を読めませんでした")};
// Speaks of the file as a whole, where kRecordBadLine points at one line of something that
// otherwise is a record.
inline const Text kNotARecord{QStringLiteral("%1: this is not the record of a run"),
                              QStringLiteral("%1: 処理の記録ではありません")};
inline const Text kRecordBadLine{
    QStringLiteral("%1: line %2 of the record is not a line of a record; nothing of it is undone"),
    QStringLiteral("%1: 記録の %2 行目が正しくありません (この記録からは何も戻しません)")};
// Tells how the run ended and, unlike kRecordBadLine, does not say that the undo is off.
inline const Text kRecordCutShort{
    QStringLiteral("%1: the record was cut short: the run was killed before its end"),
    QStringLiteral("%1: 記録が途中で終わっています (処理が最後まで終わる前に強制終了しました)")};
// Such a run put nothing into the trash; kNothingLeft is for a run that did, but whose files have
// left it since.
inline const Text kNotATrashRun{
    QStringLiteral("%1: this run removed its files for good; there is nothing to put back"),
    QStringLiteral("%1: この処理はﾌｧｲﾙを完全に削除したため、戻せるものはありません")};
inline const Text kNothingLeft{QStringLiteral("%1: nothing of this run is left in the trash"),
                               QStringLiteral("%1: この処理のﾌｧｲﾙはごみ箱に残っていません")};

inline const Text kNoPath{QStringLiteral("No PATH given."),
                          QStringLiteral("PATH が指定されていません。")};
// %1 stands right before --help, so it has to be the command as the user would type it.
inline const Text kSeeHelp{QStringLiteral("See %1 --help."),
                           QStringLiteral("%1 --help を参照してください。")};

// A PATH that cannot be cleaned, after the path.
inline const Text kNotThere{QStringLiteral("no such file or folder"),
                            QStringLiteral("そのようなﾌｧｲﾙやﾌｫﾙﾀﾞはありません")};
// Something is there, but of another kind, such as a socket or a device. By kDescription this ends
// with status 2, as a missing PATH does.
inline const Text kNotFileOrFolder{QStringLiteral("neither a file nor a folder"),
                                   QStringLiteral("ﾌｧｲﾙでもﾌｫﾙﾀﾞでもありません")};

// Standard output could not take what the program wrote; %1 is why.
inline const Text kOutputFailed{QStringLiteral("cannot write to standard output: %1"),
                                QStringLiteral("標準出力に書き込めません: %1")};
// One of the reasons that fill the %1 of kOutputFailed, hence no capital and no full stop: "cannot
// write to standard output: it is closed".
inline const Text kOutputClosed{QStringLiteral("it is closed"), QStringLiteral("閉じられています")};
inline const Text kOutputFull{QStringLiteral("no space left on the device"),
                              QStringLiteral("ﾃﾞｨｽｸに空きがありません")};
// Happens when the reader ends first, as head does once it has its lines.
inline const Text kOutputPipeClosed{QStringLiteral("nothing reads the pipe any more"),
                                    QStringLiteral("パイプの読み手がいません")};

// A path handed over to the window that it did not clean: the user answered
// No to its question, or the window closed before its turn.
inline const Text kDeclinedInWindow{
    QStringLiteral("not cleaned: the window's question was answered No"),
    QStringLiteral("ウィンドウの確認で「いいえ」が選ばれたため掃除しませんでした")};
inline const Text kWindowClosed{
    QStringLiteral("not cleaned: the window closed before its turn"),
    QStringLiteral("順番が来る前にウィンドウが閉じられたため掃除しませんでした")};

// The summary line at the end of a run: files removed (%1), files that
// stayed (%2), folders visited (%3), every folder whose files were looked
// at; a run that a signal (or standard output) stopped says so after it.
inline const Text kSummary{
    QStringLiteral("files removed: %1, files that stayed: %2, folders visited: %3"),
    QStringLiteral("削除したﾌｧｲﾙ: %1、残ったﾌｧｲﾙ: %2、調べたﾌｫﾙﾀﾞ: %3")};
// Has the same three marks in the same order as kSummary, so the same numbers fill either: "files
// that would be removed: 3, files that would stay: 0, folders visited: 2".
inline const Text kDrySummary{
    QStringLiteral("files that would be removed: %1, files that would stay: %2, folders visited: "
                   "%3"),
    QStringLiteral("削除されるﾌｧｲﾙ: %1、残るﾌｧｲﾙ: %2、調べたﾌｫﾙﾀﾞ: %3")};
// Starts with a space because it is added straight after the summary's last number, as in "folders
// visited: 2 (dry run)". The other marks do the same.
inline const Text kDryRunMark{QStringLiteral(" (dry run)"),
                              QStringLiteral(" (実際には削除していません)")};
// After the summary of a run that is on record: its id (%1).
inline const Text kRecordMark{QStringLiteral(" (record %1)"), QStringLiteral(" (記録 %1)")};
inline const Text kInterruptedMark{QStringLiteral(" (interrupted)"),
                                   QStringLiteral(" (中断しました)")};
// The progress line on a terminal: folders visited (%1) and files removed
// (%2) so far, short enough for a terminal of 80 columns.
inline const Text kProgress{QStringLiteral("folders visited: %1, files removed: %2 ..."),
                            QStringLiteral("調べたﾌｫﾙﾀﾞ: %1、削除したﾌｧｲﾙ: %2 ...")};
// %1 is the folders and %2 the files, as in kProgress but the other way round from kSummary;
// numbers passed in the summary's order would change places. The fixed English part takes 52
// columns, which leaves 28 of 80 for the two numbers.
inline const Text kDryProgress{
    QStringLiteral("folders visited: %1, files that would be removed: %2 ..."),
    QStringLiteral("調べたﾌｫﾙﾀﾞ: %1、削除されるﾌｧｲﾙ: %2 ...")};

// The window's messages as the command line says them, a line at a time
// (the window's CR LF ends a line). `window` is a line of the window's
// text; where it holds %1, that part of the line (a number, a path, another
// of these texts) is put in place of the %1 of the terminal's text.
struct WindowText {
  // The pattern for one whole line, without its CR LF. A terminal text that holds %1 needs a %1
  // here too, or there is no part of the line to put in its place.
  QString window;
  Text terminal;
};

// A part taken out by %1 may itself be a row: a line of kStayedReason followed by
// kReasonPermission becomes "reason: permission denied", the inner text coming from its own row.
// That is why the kReason rows hold no %1 and no "reason:". Where Texts has only the words around
// a value, the row adds the %1 on the side where the value stands: before kFilesStayed, after
// kStayedFolder. A message added to the window needs a row here to have English wording; the array
// takes its size from its rows.
inline const WindowText kWindowTexts[] = {
    {Texts::kPathNotFound,
     {QStringLiteral("the path to clean was not found (a hidden file or folder is cleaned "
                     "with --folder-only alone)"),
      QStringLiteral("バックアップ元のパスが見つかりませんでした (隠しﾌｧｲﾙや隠しﾌｫﾙﾀﾞは "
                     "--folder-only でのみ掃除します)")}},
    {Texts::kNoExtensionChecked,
     {QStringLiteral("no extension is checked in the list"),
      QStringLiteral("拡張子リストでチェックされた拡張子がありません")}},
    {Texts::kListNotRead,
     {QStringLiteral("the extension list could not be read"), Texts::kListNotRead}},
    {Texts::kListPartlyRead,
     {QStringLiteral("the extension list has lines that could not be read"),
      Texts::kListPartlyRead}},
    {Texts::kListNotReplaced, {QStringLiteral("the file stays as it is"), Texts::kListNotReplaced}},
    {Texts::kAlreadyRegistered,
     {QStringLiteral("an extension stands twice in the list"),
      QStringLiteral("拡張子リストに同じ拡張子が 2 度あります")}},
    {QStringLiteral("%1") + Texts::kFilesStayed,
     {QStringLiteral("%1 files could not be removed"),
      QStringLiteral("%1個のﾌｧｲﾙを削除出来ませんでした")}},
    {Texts::kFoldersPassedOver,
     {QStringLiteral("%1 folders had become links by their turn and were not cleaned"),
      Texts::kFoldersPassedOver}},
    {Texts::kStayedReason + QStringLiteral("%1"),
     {QStringLiteral("reason: %1"), QStringLiteral("理由: %1")}},
    {Texts::kStayedFolder + QStringLiteral("%1"),
     {QStringLiteral("folder: %1"), QStringLiteral("ﾌｫﾙﾀﾞ: %1")}},
    {Texts::kUndoBack, {QStringLiteral("%1 files were put back"), Texts::kUndoBack}},
    {QStringLiteral("%1") + Texts::kUndoStayed,
     {QStringLiteral("%1 files could not be put back"), QStringLiteral("%1") + Texts::kUndoStayed}},
    {Texts::kUndoStayedWhere,
     {QStringLiteral("they stay in the trash: another file has their name, or their folder is "
                     "gone"),
      Texts::kUndoStayedWhere}},
    {Texts::kUndoStayedReplaced,
     {QStringLiteral("they stay in the trash: their folder was replaced by another"),
      Texts::kUndoStayedReplaced}},
    {Texts::kUndoGone,
     {QStringLiteral("%1 files are no longer in the trash: put back or removed by other means"),
      Texts::kUndoGone}},
    {Texts::kNothingToUndo,
     {QStringLiteral("there are no files to put back"), Texts::kNothingToUndo}},
    {Texts::kNotOnRecord,
     {QStringLiteral("this run could not be put on record"), Texts::kNotOnRecord}},
    {Texts::kRecordFolder + QStringLiteral("%1"),
     {QStringLiteral("record folder: %1"), QStringLiteral("記録ﾌｫﾙﾀﾞ: %1")}},
    {Texts::kReasonNoTrash,
     {QStringLiteral("this file system has no trash"), Texts::kReasonNoTrash}},
    {Texts::kReasonPermission, {QStringLiteral("permission denied"), Texts::kReasonPermission}},
    {Texts::kReasonReadOnly,
     {QStringLiteral("the file system is read-only"), Texts::kReasonReadOnly}},
    {Texts::kReasonInUse, {QStringLiteral("the file is in use"), Texts::kReasonInUse}},
    {Texts::kReasonNoSpace, {QStringLiteral("no space left on the device"), Texts::kReasonNoSpace}},
    {Texts::kReasonOther, {QStringLiteral("an unexpected error occurred"), Texts::kReasonOther}},
};

}  // namespace CommandLineTexts
