/*
 * Gives the Japanese wording of the history window as string constants: labels and buttons, column
 * headings, how a run ended, where a file is now, the status line and the accessible names. An &
 * before a letter in parentheses marks that letter as the access key. %1 and %2 are places to be
 * filled before the text is shown, in the notation of QString::arg.
 */
#pragma once

#include <QString>

// The history window's texts, in the window's notation.
namespace HistoryTexts {

inline const QString kTitle = QStringLiteral("履歴");
inline const QString kRunsLabel = QStringLiteral("処理の記録(&R)");
inline const QString kFilesLabel = QStringLiteral("ﾌｧｲﾙ(&F)");
inline const QString kUndo = QStringLiteral("元に戻す(&U)");
inline const QString kOpenFolder = QStringLiteral("ﾌｫﾙﾀﾞを開く(&O)");
inline const QString kClose = QStringLiteral("閉じる");

inline const QString kColumnWhen = QStringLiteral("日時");
inline const QString kColumnPath = QStringLiteral("ﾊﾟｽ");
inline const QString kColumnScope = QStringLiteral("範囲");
inline const QString kColumnMode = QStringLiteral("方法");
inline const QString kColumnFiles = QStringLiteral("ﾌｧｲﾙ数");
inline const QString kColumnEnd = QStringLiteral("結果");
inline const QString kColumnWhere = QStringLiteral("現在の場所");

inline const QString kEndDone = QStringLiteral("完了");
inline const QString kEndCancelled = QStringLiteral("中断");
inline const QString kEndSignal = QStringLiteral("ｼｸﾞﾅﾙ%1で停止");
inline const QString kEndCutShort = QStringLiteral("途中で終了");
// The files column: %1 removed, and %2 that stayed where any did.
inline const QString kFilesRemoved = QStringLiteral("%1");
// 12 removed and 3 that stayed read "12 (残り3)".
inline const QString kFilesRemovedStayed = QStringLiteral("%1 (残り%2)");
inline const QString kUnreadableRecord = QStringLiteral("読み込めない記録: %1");

inline const QString kInTrash = QStringLiteral("ごみ箱にあります");
inline const QString kPutBack = QStringLiteral("元に戻しました");
inline const QString kNotInTrash = QStringLiteral("ごみ箱にありません");
inline const QString kRemovedForGood = QStringLiteral("完全に削除しました");
inline const QString kStayed = QStringLiteral("残りました: %1");

// The history's own status line.
inline const QString kNoRuns = QStringLiteral("記録された処理はありません");
inline const QString kReading = QStringLiteral("%1個のﾌｧｲﾙを読み込み中...");
inline const QString kFilesListed = QStringLiteral("%1個のﾌｧｲﾙ");
inline const QString kFilesListedCutShort =
    QStringLiteral("%1個のﾌｧｲﾙ(この処理は途中で終わっています)");
// %1 takes the count of files and %2 the number of the bad line, so the two must be filled in that
// order: swapped, the text would name a wrong line.
inline const QString kRecordBroken =
    QStringLiteral("%1個のﾌｧｲﾙ(記録の%2行目が読めないため、ここまでです)");
inline const QString kRecordUnreadable = QStringLiteral("この記録は読み込めません");

// Accessible names.
inline const QString kNameRuns = QStringLiteral("処理の記録");
// Fuller than the visible label and free of its access key.
inline const QString kNameFiles = QStringLiteral("処理したﾌｧｲﾙ");
inline const QString kNameStatus = QStringLiteral("履歴のｽﾃｰﾀｽ");

}  // namespace HistoryTexts
