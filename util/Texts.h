#pragma once

#include <QString>

// Every text the window and its messages show, exactly as the user sees it,
// side by side. Half-width katakana and full-width signs are intended.
namespace Texts {

// The product's name: the window's display title and every box's title.
inline const QString kProductName = QStringLiteral("BakSweep");

// Window
inline const QString kFrame1 = QStringLiteral("Option");
inline const QString kOption1Folder = QStringLiteral("指定ﾌｫﾙﾀﾞのみ");
inline const QString kOption1Tree = QStringLiteral("以下すべて");
inline const QString kCheck1 = QStringLiteral("ごみ箱へ");
inline const QString kCommand1 = QStringLiteral("キャンセル");

// Captions of a run
inline const QString kCaptionFolderRun = QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを抹殺中...");
inline const QString kCaptionTreeRun = QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを掃除中...");

// Messages of a run
inline const QString kCancelled = QStringLiteral("処理を中断しました");
inline const QString kNoExtensionChecked = QStringLiteral("拡張子を最低ひとつ選択してください");
inline const QString kPathNotFound = QStringLiteral("バックアップ元のパスが見つかりませんでした");

// The end of a run that left files where they were: the count, then
// kFilesStayed, CR LF, kStayedReason and the reason of the first file, CR LF,
// kStayedFolder and its folder, and when files stayed in more folders than
// that one, kStayedOtherFolders with the number of the others.
inline const QString kFilesStayed = QStringLiteral("個のﾌｧｲﾙを削除出来ませんでした");
inline const QString kStayedReason = QStringLiteral("理由: ");
inline const QString kStayedFolder = QStringLiteral("ﾌｫﾙﾀﾞ: ");
inline const QString kStayedOtherFolders = QStringLiteral(" ほか%1個のﾌｫﾙﾀﾞ");
inline const QString kReasonNoTrash = QStringLiteral("このﾌｧｲﾙｼｽﾃﾑにはごみ箱がありません");
// A trash is there, but another user's or a link: it takes nothing.
inline const QString kReasonTrashNotOwn =
    QStringLiteral("このﾌｧｲﾙｼｽﾃﾑのごみ箱は使えません(ほかのﾕｰｻﾞｰのものかﾘﾝｸです)");
inline const QString kReasonPermission = QStringLiteral("アクセス権がありません");
inline const QString kReasonReadOnly = QStringLiteral("読み取り専用のﾌｧｲﾙｼｽﾃﾑです");
inline const QString kReasonInUse = QStringLiteral("使用中です");
inline const QString kReasonNoSpace = QStringLiteral("ﾃﾞｨｽｸに空きがありません");
inline const QString kReasonOther = QStringLiteral("予期しないエラーが起きました");
// The end of a run that passed over folders of its list because they had
// become links (to elsewhere) by their turn: %1 folders.
inline const QString kFoldersPassedOver =
    QStringLiteral("%1個のﾌｫﾙﾀﾞはﾘﾝｸに変わっていたため掃除しませんでした");

// Messages of registration and removal
inline const QString kCannotRegister = QStringLiteral("登録出来ません");
inline const QString kForbidden = QStringLiteral("登録させません！");
inline const QString kWarningOpen = QStringLiteral("『");
inline const QString kWarningClose = QStringLiteral("』 は登録しない方が良いと思います。");
inline const QString kWarningAsk = QStringLiteral("登録しますか？");
inline const QString kAlreadyRegistered = QStringLiteral("登録済みです");
inline const QString kDeleteAsk = QStringLiteral("削除しますか？");
// An extension the list file could not give back as it was typed.
inline const QString kUnstorableOpen = QStringLiteral("『");
inline const QString kUnstorableClose =
    QStringLiteral("』 は保存出来ない文字を含むので登録出来ません");

// Messages of the list file
inline const QString kListNotSaved = QStringLiteral("拡張子リストを保存出来ませんでした");
// A list file that is there but could not be read, or only in part: it is
// kept, and the user told where.
inline const QString kListNotRead = QStringLiteral("拡張子リストを読み込めませんでした");
inline const QString kListPartlyRead = QStringLiteral("拡張子リストに読み込めない行がありました");
inline const QString kListKeptAs = QStringLiteral("元のﾌｧｲﾙは次の名前で残しました");
inline const QString kListNotReplaced = QStringLiteral("元のﾌｧｲﾙは書き換えません");
// A list another window is the writer of, from a window that could not hand
// over to it: CR LF and the list's path follow.
inline const QString kListInUse =
    QStringLiteral("拡張子リストは他のｳｨﾝﾄﾞｳが使用中のため、このｳｨﾝﾄﾞｳでの変更は保存されません");
// No folder of this user's own for the hand-over between windows: CR LF and
// the folder that was refused follow.
inline const QString kHandOverFolderUnsafe = QStringLiteral(
    "ｳｨﾝﾄﾞｳ間の連絡に使うﾌｫﾙﾀﾞが安全でないため、もう一度起動すると別のｳｨﾝﾄﾞｳが開きます");

// Status-bar hints
inline const QString kHintText1 = QStringLiteral("Enterで拡張子を登録");
inline const QString kHintList1 = QStringLiteral("削除する拡張子を選択(DELで削除)");
inline const QString kHintMethod = QStringLiteral("削除方法を指定");
inline const QString kHintFile1Open = QStringLiteral("ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟすると");
inline const QString kHintFile1Close = QStringLiteral("を削除");

// The status-bar line after a run that removed something: %1 folders, %2
// files. Numbers are written as plain digits, without separators. A trash
// run can be undone, and its line says how.
inline const QString kRunTrashed = QStringLiteral("%1個のﾌｫﾙﾀﾞの%2個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)");
inline const QString kRunDeleted = QStringLiteral("%1個のﾌｫﾙﾀﾞの%2個のﾌｧｲﾙを削除しました");
// A run that removed nothing says so too: the line always names the last run.
inline const QString kRunNothingRemoved = QStringLiteral("削除するﾌｧｲﾙはありませんでした");

// The undo of the last trash run: its caption, its status-bar line (%1
// files), and its message when files stayed in the trash: the count, then
// kUndoStayed, and for each reason among them CR LF and its text:
// kUndoStayedWhere (a taken place, a folder gone), kUndoStayedReplaced (a
// folder made in the place of theirs); then, CR LF before it when files
// stayed, kUndoGone for the files the trash no longer holds (%1 of them).
inline const QString kCaptionUndo = QStringLiteral("ﾌｧｲﾙを元に戻し中...");
inline const QString kUndoBack = QStringLiteral("%1個のﾌｧｲﾙを元に戻しました");
inline const QString kUndoStayed = QStringLiteral("個のﾌｧｲﾙを元に戻せませんでした");
inline const QString kUndoStayedWhere =
    QStringLiteral("元の場所に別のﾌｧｲﾙがあるか、ﾌｫﾙﾀﾞがないため、ごみ箱に残っています");
inline const QString kUndoStayedReplaced =
    QStringLiteral("元のﾌｫﾙﾀﾞが置き換えられていたため、ごみ箱に残っています");
inline const QString kUndoGone =
    QStringLiteral("%1個のﾌｧｲﾙは、ほかの方法で元に戻されたか削除されたため、ごみ箱にありません");

// The folder chooser of Ctrl+O: its title.
inline const QString kChooseFolder = QStringLiteral("掃除するﾌｫﾙﾀﾞを選択");

// What a screen reader says of each control: its name, and what it does,
// in the words of its hint. File1's description names the scope selected,
// as its hint does: kDescriptionFile1Open, the caption, kHintFile1Close.
inline const QString kNameFile1 = QStringLiteral("ﾌｧｲﾙ一覧");
inline const QString kDescriptionFile1Open =
    QStringLiteral("ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ(Ctrl+Oで選択、Ctrl+Vで貼り付け)すると");
inline const QString kNameText1 = QStringLiteral("登録する拡張子");
inline const QString kNameList1 = QStringLiteral("拡張子リスト");
inline const QString kNameFrame1 = QStringLiteral("削除方法");
inline const QString kDescriptionCommand1 = QStringLiteral("処理を中断");
inline const QString kNameStatusBar1 = QStringLiteral("ｽﾃｰﾀｽﾊﾞｰ");
inline const QString kDescriptionStatusBar1 = QStringLiteral("ﾋﾝﾄと処理の結果を表示");

// At the end of a run whose record could not be written: kNotOnRecord, CR
// LF, kRecordFolder and the folder of the records.
inline const QString kNotOnRecord = QStringLiteral("この処理の記録を残せませんでした");
inline const QString kRecordFolder = QStringLiteral("記録ﾌｫﾙﾀﾞ: ");

// Ctrl+Z when the last run put nothing into the trash (or all came back).
inline const QString kNothingToUndo = QStringLiteral("元に戻すﾌｧｲﾙはありません");

// The question before a path handed to the window from outside (a start of
// the program, the menu entry) is cleaned: 『path』 on a line of its own,
// kAskClean below it, and below that, on lines of their own, kAskScope and
// the scope's option text, kAskMethod and kCheck1 or kAskForGood.
inline const QString kAskCleanOpen = QStringLiteral("『");
inline const QString kAskCleanClose = QStringLiteral("』");
inline const QString kAskClean = QStringLiteral("のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか？");
inline const QString kAskScope = QStringLiteral("範囲: ");
inline const QString kAskMethod = QStringLiteral("方法: ");
inline const QString kAskForGood = QStringLiteral("完全に削除");

// After the caption while paths wait for their turn: %1 of them.
inline const QString kCaptionWaiting = QStringLiteral(" (待ち%1件)");

inline const QString kCrLf = QStringLiteral("\r\n");

}  // namespace Texts
