// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/messages/Wording.h"

#include <cstddef>
#include <iterator>

namespace {

// Side by side, in the order of MessageId, so that each text is read and
// checked against the other.
constexpr Wording kWordings[] = {
    {MessageId::kProductName, u"BakSweep", u"BakSweep"},

    {MessageId::kFrame1, u"Option", u"Option"},
    {MessageId::kOption1Folder, u"指定ﾌｫﾙﾀﾞのみ", u"this folder only"},
    {MessageId::kOption1Tree, u"以下すべて", u"the whole tree"},
    {MessageId::kCheck1, u"ごみ箱へ", u"into the trash"},
    {MessageId::kCommand1, u"キャンセル", u"Cancel"},

    {MessageId::kCaptionFolderRun, u"ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを抹殺中...", u"Removing backup files..."},
    {MessageId::kCaptionTreeRun, u"ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを掃除中...", u"Cleaning backup files..."},
    {MessageId::kCaptionWaiting, u"%1 (待ち%2件)", u"%1 (%2 waiting)"},

    {MessageId::kCancelled, u"処理を中断しました", u"stopped"},
    {MessageId::kNoExtensionChecked, u"拡張子を最低ひとつ選択してください",
     u"check at least one extension"},
    {MessageId::kPathNotFound, u"バックアップ元のパスが見つかりませんでした",
     u"the path to clean was not found"},

    {MessageId::kFilesStayed, u"%1個のﾌｧｲﾙを削除出来ませんでした",
     u"%1 files could not be removed"},
    {MessageId::kStayedReason, u"理由: %1", u"reason: %1"},
    {MessageId::kStayedFolder, u"ﾌｫﾙﾀﾞ: %1", u"folder: %1"},
    {MessageId::kStayedFolderAndOthers, u"ﾌｫﾙﾀﾞ: %1 ほか%2個のﾌｫﾙﾀﾞ",
     u"folder: %1 and %2 other folders"},
    {MessageId::kReasonNoTrash, u"このﾌｧｲﾙｼｽﾃﾑにはごみ箱がありません",
     u"this file system has no trash"},
    // A trash is there, but another user's or a link: it takes nothing.
    {MessageId::kReasonTrashNotOwn, u"このﾌｧｲﾙｼｽﾃﾑのごみ箱は使えません(ほかのﾕｰｻﾞｰのものかﾘﾝｸです)",
     u"the trash of this file system cannot be used (it is another user's, or a link)"},
    {MessageId::kReasonPermission, u"アクセス権がありません", u"permission denied"},
    {MessageId::kReasonReadOnly, u"読み取り専用のﾌｧｲﾙｼｽﾃﾑです", u"the file system is read-only"},
    {MessageId::kReasonInUse, u"使用中です", u"the file is in use"},
    {MessageId::kReasonNoSpace, u"ﾃﾞｨｽｸに空きがありません", u"no space left on the device"},
    {MessageId::kReasonOther, u"予期しないエラーが起きました", u"an unexpected error occurred"},
    // Folders of the run's list that had become links (to elsewhere) by
    // their turn.
    {MessageId::kFoldersPassedOver, u"%1個のﾌｫﾙﾀﾞはﾘﾝｸに変わっていたため掃除しませんでした",
     u"%1 folders had become links by their turn and were not cleaned"},

    {MessageId::kCannotRegister, u"登録出来ません", u"cannot register"},
    {MessageId::kForbidden, u"登録させません！", u"that is never registered!"},
    {MessageId::kWarning, u"『%1』 は登録しない方が良いと思います。",
     u"\"%1\" had better not be registered."},
    {MessageId::kWarningAsk, u"登録しますか？", u"Register it?"},
    {MessageId::kAlreadyRegistered, u"登録済みです", u"already registered"},
    {MessageId::kDeleteAsk, u"削除しますか？", u"Remove it?"},
    // An extension the list file could not give back as it was typed.
    {MessageId::kUnstorable, u"『%1』 は保存出来ない文字を含むので登録出来ません",
     u"\"%1\" holds letters the list file cannot keep, so it cannot be registered"},

    {MessageId::kListNotSaved, u"拡張子リストを保存出来ませんでした",
     u"the extension list could not be saved"},
    // A list file that is there but could not be read, or only in part: it
    // is kept, and the user told where.
    {MessageId::kListNotRead, u"拡張子リストを読み込めませんでした",
     u"the extension list could not be read"},
    {MessageId::kListPartlyRead, u"拡張子リストに読み込めない行がありました",
     u"the extension list has lines that could not be read"},
    {MessageId::kListKeptAs, u"元のﾌｧｲﾙは次の名前で残しました",
     u"the file was kept under this name"},
    {MessageId::kListNotReplaced, u"元のﾌｧｲﾙは書き換えません", u"the file stays as it is"},
    // A list another window is the writer of, from a window that could not
    // hand over to it.
    {MessageId::kListInUse,
     u"拡張子リストは他のｳｨﾝﾄﾞｳが使用中のため、このｳｨﾝﾄﾞｳでの変更は保存されません",
     u"another window uses the extension list, so what this window changes is not saved"},
    // No folder of this user's own for the hand-over between windows.
    {MessageId::kHandOverFolderUnsafe,
     u"ｳｨﾝﾄﾞｳ間の連絡に使うﾌｫﾙﾀﾞが安全でないため、もう一度起動すると別のｳｨﾝﾄﾞｳが開きます",
     u"the folder the windows talk through is not safe, so another start opens another "
     u"window"},

    {MessageId::kHintText1, u"Enterで拡張子を登録", u"Enter registers the extension"},
    {MessageId::kHintList1, u"削除する拡張子を選択(DELで削除)",
     u"check the extensions to remove (DEL removes one from the list)"},
    {MessageId::kHintMethod, u"削除方法を指定", u"how files are removed"},
    // The scope selected goes in the middle.
    {MessageId::kHintFile1, u"ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟすると%1を削除",
     u"drop a folder or a file here to clean %1"},

    // Numbers are written as plain digits, without separators. A trash run
    // can be undone, and its line says how.
    {MessageId::kRunTrashed, u"%1個のﾌｫﾙﾀﾞの%2個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)",
     u"%2 files of %1 folders into the trash (Ctrl+Z)"},
    {MessageId::kRunDeleted, u"%1個のﾌｫﾙﾀﾞの%2個のﾌｧｲﾙを削除しました",
     u"%2 files of %1 folders removed"},
    // A run that removed nothing says so too: the line always names the
    // last run.
    {MessageId::kRunNothingRemoved, u"削除するﾌｧｲﾙはありませんでした", u"no file to remove"},

    {MessageId::kCaptionUndo, u"ﾌｧｲﾙを元に戻し中...", u"Putting files back..."},
    {MessageId::kUndoBack, u"%1個のﾌｧｲﾙを元に戻しました", u"%1 files were put back"},
    {MessageId::kUndoStayed, u"%1個のﾌｧｲﾙを元に戻せませんでした",
     u"%1 files could not be put back"},
    // A taken place, a folder gone.
    {MessageId::kUndoStayedWhere,
     u"元の場所に別のﾌｧｲﾙがあるか、ﾌｫﾙﾀﾞがないため、ごみ箱に残っています",
     u"they stay in the trash: another file has their name, or their folder is gone"},
    // A folder made in the place of theirs.
    {MessageId::kUndoStayedReplaced, u"元のﾌｫﾙﾀﾞが置き換えられていたため、ごみ箱に残っています",
     u"they stay in the trash: their folder was replaced by another"},
    // Files the trash no longer holds: put back or removed by another tool,
    // or emptied with the trash.
    {MessageId::kUndoGone,
     u"%1個のﾌｧｲﾙは、ほかの方法で元に戻されたか削除されたため、ごみ箱にありません",
     u"%1 files are no longer in the trash: put back or removed by other means"},
    // Ctrl+Z when the last run put nothing into the trash (or all came
    // back).
    {MessageId::kNothingToUndo, u"元に戻すﾌｧｲﾙはありません", u"there are no files to put back"},

    {MessageId::kChooseFolder, u"掃除するﾌｫﾙﾀﾞを選択", u"Choose the folder to clean"},

    {MessageId::kNameFile1, u"ﾌｧｲﾙ一覧", u"File list"},
    // Names the scope selected, as the hint does.
    {MessageId::kDescriptionFile1,
     u"ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ(Ctrl+Oで選択、Ctrl+Vで貼り付け)すると%1を削除",
     u"drop a folder or a file here (Ctrl+O chooses one, Ctrl+V pastes one) to clean %1"},
    {MessageId::kNameText1, u"登録する拡張子", u"Extension to register"},
    {MessageId::kNameList1, u"拡張子リスト", u"Extension list"},
    {MessageId::kNameFrame1, u"削除方法", u"How files are removed"},
    {MessageId::kDescriptionCommand1, u"処理を中断", u"stops the work"},
    {MessageId::kNameStatusBar1, u"ｽﾃｰﾀｽﾊﾞｰ", u"Status bar"},
    {MessageId::kDescriptionStatusBar1, u"ﾋﾝﾄと処理の結果を表示",
     u"shows hints and what the work did"},

    {MessageId::kNotOnRecord, u"この処理の記録を残せませんでした",
     u"this run could not be put on record"},
    {MessageId::kRecordFolder, u"記録ﾌｫﾙﾀﾞ: %1", u"record folder: %1"},

    // The path on a line of its own, the question below it, and below
    // that the scope and the method on lines of their own.
    {MessageId::kAskCleanPath, u"『%1』", u"\"%1\""},
    {MessageId::kAskClean, u"のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか？", u"Remove its backup files?"},
    {MessageId::kAskScope, u"範囲: %1", u"scope: %1"},
    {MessageId::kAskMethod, u"方法: %1", u"method: %1"},
    {MessageId::kAskForGood, u"完全に削除", u"for good"},
    // Below the method, the count of what would go: %1 files in %2 folders,
    // while it goes on, once Yes may be given on what it has come to, and
    // done; the details' list of files ends with how many more there are.
    {MessageId::kAskCounting, u"数えています: %1個のﾌｧｲﾙ(%2個のﾌｫﾙﾀﾞ)",
     u"counting: %1 files (%2 folders)"},
    {MessageId::kAskCountOrMore, u"削除するﾌｧｲﾙ: %1個以上(%2個以上のﾌｫﾙﾀﾞ、数えています)",
     u"files to remove: %1 or more (%2 or more folders, still counting)"},
    {MessageId::kAskCounted, u"削除するﾌｧｲﾙ: %1個(%2個のﾌｫﾙﾀﾞ)",
     u"files to remove: %1 (%2 folders)"},
    {MessageId::kAskListedMore, u"ほか%1個のﾌｧｲﾙ", u"and %1 more files"},

    {MessageId::kAsItIs, u"%1", u"%1"},

    // Qt prints the help's text above the options as it is, and an option's
    // text beside its name, 17 columns in, breaking it at its own line
    // breaks but counting a Japanese letter as one column: lines of 79
    // columns at most above the options, 63 beside them, as a terminal
    // counts (a Japanese letter takes two).
    {MessageId::kHelpDescription,
     u"拡張子リスト bak.lst でチェックされた拡張子のﾌｧｲﾙを、ごみ箱へ移すか\n"
     u"完全に削除します。PATH だけを指定するとｳｨﾝﾄﾞｳを開き、ﾌｧｲﾙ一覧への\n"
     u"ﾄﾞﾛｯﾌﾟと同じように PATH を掃除します。--no-window を指定すると、\n"
     u"ｳｨﾝﾄﾞｳなしですべての PATH を掃除します。\n"
     u"\n"
     u"最後に標準エラー出力へ1行で、削除したﾌｧｲﾙ、残ったﾌｧｲﾙ、調べたﾌｫﾙﾀﾞ\n"
     u"(ﾌｧｲﾙを調べたﾌｫﾙﾀﾞ) の数を表示します。端末では、1秒を超える処理の\n"
     u"進み具合をそこに1行で表示します。SIGINT、SIGTERM、SIGHUP を受けると、\n"
     u"処理中のﾌｧｲﾙを終えてから止まります (同じｼｸﾞﾅﾙをもう一度受けると、\n"
     u"すぐに終了します)。\n"
     u"\n"
     u"終了ｽﾃｰﾀｽ: 0はすべて削除した。1は残ったﾌｧｲﾙがある、またはﾘﾝｸに\n"
     u"変わったﾌｫﾙﾀﾞがあった。2は使い方の誤り、存在しない PATH、ﾌｧｲﾙでも\n"
     u"ﾌｫﾙﾀﾞでもない PATH、読み込めない拡張子リスト、書き込めない標準出力。\n"
     u"128+Nはｼｸﾞﾅﾙ N で中断した。",
     u"Removes the files whose extensions are checked in the list bak.lst, into the\n"
     u"trash or for good. With a PATH alone it opens the window and cleans PATH as a\n"
     u"drop on its file list does; with --no-window it cleans every PATH without a\n"
     u"window.\n"
     u"\n"
     u"A run ends with one line on standard error: the files removed, the files that\n"
     u"stayed and the folders visited (the folders whose files were looked at). On a\n"
     u"terminal, a run of more than a second shows how far it has come on one line\n"
     u"there. SIGINT, SIGTERM or SIGHUP stops a run after the file under way; a\n"
     u"second one of the same kind ends it at once.\n"
     u"\n"
     u"Exit status: 0 every file went; 1 some stayed, or a folder had become a link;\n"
     u"2 bad usage, a PATH that is not there or is neither a file nor a folder, a\n"
     u"list that cannot be read, or standard output that cannot be written; 128 + N\n"
     u"stopped by signal N."},
    {MessageId::kHelpPathArgument, u"掃除するﾌｫﾙﾀﾞ、またはそのﾌｫﾙﾀﾞを表すﾌｧｲﾙ。",
     u"A folder to clean, or a file standing for the folder that holds it."},
    {MessageId::kHelpHelpOption, u"このヘルプを表示して終了します。",
     u"Shows this help and exits."},
    {MessageId::kHelpVersionOption, u"バージョンを表示して終了します。",
     u"Shows the version and exits."},
    {MessageId::kHelpNoWindowOption, u"ｳｨﾝﾄﾞｳを開かずに、それぞれの PATH を掃除します。",
     u"Cleans each PATH without opening a window."},
    {MessageId::kHelpFolderOnlyOption, u"指定ﾌｫﾙﾀﾞのみを掃除します (下のﾌｫﾙﾀﾞは掃除しません)。",
     u"Cleans the folder alone, not the folders below it."},
    {MessageId::kHelpForGoodOption, u"ごみ箱へ移さずに完全に削除します。",
     u"Deletes for good instead of moving to the trash."},
    {MessageId::kHelpDryRunOption, u"削除されるﾌｧｲﾙを1行に1つずつ表示し、何も削除しません。",
     u"Lists the files that would be removed, one path a line, and removes nothing."},
    {MessageId::kHelpVerboseOption,
     u"削除したﾌｧｲﾙを、削除するたびに標準出力へ1行に1つずつ\n"
     u"表示します。",
     u"Lists each file on standard output as it is removed, one path a line."},
    {MessageId::kHelpNulOption,
     u"--dry-run か --verbose で、それぞれのパスを改行ではなく\n"
     u"NUL で終えます。",
     u"With --dry-run or --verbose, ends each path with a NUL instead of a newline."},
    {MessageId::kHelpHistoryOption,
     u"記録された処理を1行にひとつ表示します (ID、開始時刻、\n"
     u"方法、削除したﾌｧｲﾙ数、残ったﾌｧｲﾙ数、終わり方、パス)。\n"
     u"ID を指定すると、その処理のﾌｧｲﾙを今ある場所とともに\n"
     u"表示します (-0 でそれぞれを NUL で終えます)。",
     u"Lists the runs on record, one a line: id, began, mode, files removed, files\n"
     u"that stayed, how it ended, path. With an ID, lists that run's files instead,\n"
     u"each with where it is now (with -0, each ends with a NUL)."},
    {MessageId::kHelpUndoOption,
     u"最後にごみ箱へ移した処理 (または ID の処理) のﾌｧｲﾙを、\n"
     u"元のﾌｫﾙﾀﾞの同じ名前が空いている場所へ戻します。",
     u"Puts the files of the last trash run on record (or of the run ID) back into\n"
     u"the folders they came from, where their names are free."},

    // %1 is an option's name, or the program's.
    {MessageId::kNeedsNoWindow, u"%1 は --no-window と一緒にしか使えません。",
     u"%1 is only for --no-window."},
    {MessageId::kNulNeedsAList,
     u"-0 は --dry-run か --verbose、または --history ID と一緒にしか使えません。",
     u"-0 is only for --dry-run or --verbose, or --history ID."},
    {MessageId::kRecordArguments, u"--history と --undo に指定できるのは ID ひとつと -0 だけです。",
     u"--history and --undo take at most one ID and no option but -0."},
    {MessageId::kNoPath, u"PATH が指定されていません。", u"No PATH given."},
    {MessageId::kSeeHelp, u"%1 --help を参照してください。", u"See %1 --help."},

    {MessageId::kNotThere, u"%1: そのようなﾌｧｲﾙやﾌｫﾙﾀﾞはありません", u"%1: no such file or folder"},
    {MessageId::kNotFileOrFolder, u"%1: ﾌｧｲﾙでもﾌｫﾙﾀﾞでもありません",
     u"%1: neither a file nor a folder"},

    // About a record (%1: its id).
    {MessageId::kNoSuchRun, u"%1: その処理の記録はありません", u"%1: no such run on record"},
    {MessageId::kNoTrashRun, u"ごみ箱へ移した処理の記録はありません", u"no trash run is on record"},
    {MessageId::kRecordNotOwn, u"%1: 記録がこのﾕｰｻﾞｰだけのﾌｧｲﾙではないため、読みません",
     u"%1: the record is not a file of this user's alone and is not read"},
    {MessageId::kRecordUnreadable, u"%1: 記録を読めませんでした",
     u"%1: the record could not be read"},
    {MessageId::kNotARecord, u"%1: 処理の記録ではありません",
     u"%1: this is not the record of a run"},
    {MessageId::kRecordBadLine,
     u"%1: 記録の%2行目が正しくありません (この記録からは何も戻しません)",
     u"%1: line %2 of the record is not a line of a record; nothing of it is undone"},
    {MessageId::kRecordCutShort,
     u"%1: 記録が途中で終わっています (処理が最後まで終わる前に強制終了しました)",
     u"%1: the record was cut short: the run was killed before its end"},
    {MessageId::kNotATrashRun, u"%1: この処理はﾌｧｲﾙを完全に削除したため、戻せるものはありません",
     u"%1: this run removed its files for good; there is nothing to put back"},
    {MessageId::kNothingLeft, u"%1: この処理のﾌｧｲﾙはごみ箱に残っていません",
     u"%1: nothing of this run is left in the trash"},

    // %1 is why.
    {MessageId::kOutputFailed, u"標準出力に書き込めません: %1",
     u"cannot write to standard output: %1"},
    {MessageId::kOutputClosed, u"閉じられています", u"it is closed"},
    {MessageId::kOutputFull, u"ﾃﾞｨｽｸに空きがありません", u"no space left on the device"},
    {MessageId::kOutputPipeClosed, u"パイプの読み手がいません", u"nothing reads the pipe any more"},

    // The user answered No to the window's question, or the window closed
    // before the path's turn.
    {MessageId::kDeclinedInWindow, u"%1: ｳｨﾝﾄﾞｳの確認で「いいえ」が選ばれたため掃除しませんでした",
     u"%1: not cleaned: the window's question was answered No"},
    {MessageId::kWindowClosed, u"%1: 順番が来る前にｳｨﾝﾄﾞｳが閉じられたため掃除しませんでした",
     u"%1: not cleaned: the window closed before its turn"},
    {MessageId::kWindowEndedWithoutAnswer, u"ｳｨﾝﾄﾞｳは応答せずに終了しました",
     u"the window ended without an answer"},
    {MessageId::kWindowDoesNotAnswer, u"この拡張子リストのｳｨﾝﾄﾞｳは開いていますが応答しません",
     u"a window for this list file is open but does not answer"},
    // %1 is why.
    {MessageId::kCannotListen, u"次の起動を待ち受けられません: %1",
     u"cannot listen for other starts: %1"},

    // Files removed (%1), files that stayed (%2), folders visited (%3):
    // every folder whose files were looked at.
    {MessageId::kSummary, u"削除したﾌｧｲﾙ: %1、残ったﾌｧｲﾙ: %2、調べたﾌｫﾙﾀﾞ: %3",
     u"files removed: %1, files that stayed: %2, folders visited: %3"},
    {MessageId::kDrySummary,
     u"削除されるﾌｧｲﾙ: %1、残るﾌｧｲﾙ: %2、調べたﾌｫﾙﾀﾞ: %3 (実際には削除していません)",
     u"files that would be removed: %1, files that would stay: %2, folders visited: %3 (dry "
     u"run)"},
    // A run that a signal (or standard output) stopped: its summary, then
    // this.
    {MessageId::kInterrupted, u"%1 (中断しました)", u"%1 (interrupted)"},
    // A summary, then the id (%2) a script gives --undo or --history to
    // reach exactly this run.
    {MessageId::kOnRecord, u"%1 (記録%2)", u"%1 (record %2)"},
    // Folders visited (%1) and files removed (%2) so far, short enough for
    // a terminal of 80 columns.
    {MessageId::kProgress, u"調べたﾌｫﾙﾀﾞ: %1、削除したﾌｧｲﾙ: %2 ...",
     u"folders visited: %1, files removed: %2 ..."},
    {MessageId::kDryProgress, u"調べたﾌｫﾙﾀﾞ: %1、削除されるﾌｧｲﾙ: %2 ...",
     u"folders visited: %1, files that would be removed: %2 ..."},

    {MessageId::kPathNotFoundOnTerminal,
     u"バックアップ元のパスが見つかりませんでした (隠しﾌｧｲﾙや隠しﾌｫﾙﾀﾞは "
     u"--folder-only でのみ掃除します)",
     u"the path to clean was not found (a hidden file or folder is cleaned with --folder-only "
     u"alone)"},
    {MessageId::kNoExtensionCheckedInList, u"拡張子リストでチェックされた拡張子がありません",
     u"no extension is checked in the list"},
    {MessageId::kTwiceInList, u"拡張子リストに同じ拡張子が2度あります",
     u"an extension stands twice in the list"},

    // The history window. Its files column: %1 removed, and %2 that stayed
    // where any did.
    {MessageId::kHistoryTitle, u"履歴", u"History"},
    {MessageId::kHistoryRunsLabel, u"処理の記録(&R)", u"&Runs"},
    {MessageId::kHistoryFilesLabel, u"ﾌｧｲﾙ(&F)", u"&Files"},
    {MessageId::kHistoryUndo, u"元に戻す(&U)", u"&Undo"},
    {MessageId::kHistoryOpenFolder, u"ﾌｫﾙﾀﾞを開く(&O)", u"&Open folder"},
    {MessageId::kHistoryClose, u"閉じる", u"Close"},
    {MessageId::kHistoryColumnWhen, u"日時", u"When"},
    {MessageId::kHistoryColumnPath, u"ﾊﾟｽ", u"Path"},
    {MessageId::kHistoryColumnScope, u"範囲", u"Scope"},
    {MessageId::kHistoryColumnMode, u"方法", u"Method"},
    {MessageId::kHistoryColumnFiles, u"ﾌｧｲﾙ数", u"Files"},
    {MessageId::kHistoryColumnEnd, u"結果", u"End"},
    {MessageId::kHistoryColumnWhere, u"現在の場所", u"Where it is now"},
    {MessageId::kHistoryEndDone, u"完了", u"done"},
    {MessageId::kHistoryEndCancelled, u"中断", u"stopped"},
    {MessageId::kHistoryEndSignal, u"ｼｸﾞﾅﾙ%1で停止", u"stopped by signal %1"},
    {MessageId::kHistoryEndCutShort, u"途中で終了", u"cut short"},
    {MessageId::kHistoryFilesRemoved, u"%1", u"%1"},
    {MessageId::kHistoryFilesRemovedStayed, u"%1 (残り%2)", u"%1 (%2 stayed)"},
    {MessageId::kHistoryUnreadableRecord, u"読み込めない記録: %1", u"unreadable record: %1"},
    {MessageId::kHistoryInTrash, u"ごみ箱にあります", u"in the trash"},
    {MessageId::kHistoryPutBack, u"元に戻しました", u"put back"},
    {MessageId::kHistoryNotInTrash, u"ごみ箱にありません", u"no longer in the trash"},
    {MessageId::kHistoryRemovedForGood, u"完全に削除しました", u"removed for good"},
    {MessageId::kHistoryStayed, u"残りました: %1", u"stayed: %1"},
    {MessageId::kHistoryNoRuns, u"記録された処理はありません", u"no run on record"},
    {MessageId::kHistoryReading, u"%1個のﾌｧｲﾙを読み込み中...", u"reading %1 files..."},
    {MessageId::kHistoryFilesListed, u"%1個のﾌｧｲﾙ", u"%1 files"},
    {MessageId::kHistoryFilesListedCutShort, u"%1個のﾌｧｲﾙ(この処理は途中で終わっています)",
     u"%1 files (this run was cut short)"},
    {MessageId::kHistoryRecordBroken, u"%1個のﾌｧｲﾙ(記録の%2行目が読めないため、ここまでです)",
     u"%1 files (line %2 of the record cannot be read: this is as far as it goes)"},
    {MessageId::kHistoryRecordUnreadable, u"この記録は読み込めません",
     u"this record cannot be read"},
    {MessageId::kHistoryNameRuns, u"処理の記録", u"Runs on record"},
    {MessageId::kHistoryNameFiles, u"処理したﾌｧｲﾙ", u"Files of the run"},
    {MessageId::kHistoryNameStatus, u"履歴のｽﾃｰﾀｽ", u"Status of the history"},
};

constexpr bool EachInItsPlace() {
  for (std::size_t i = 0; i < std::size(kWordings); ++i)
    if (kWordings[i].id != static_cast<MessageId>(i)) return false;
  return true;
}
static_assert(std::size(kWordings) == static_cast<std::size_t>(MessageId::kCount),
              "every message has its wording");
static_assert(EachInItsPlace(), "the wordings stand in the order of MessageId");

}  // namespace

const Wording& WordingOf(MessageId id) { return kWordings[static_cast<std::size_t>(id)]; }
