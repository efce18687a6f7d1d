/*
 * Takes a lesson from its card to the lesson scene. PlayLesson makes it current and shows the
 * card, whose callbacks run DownloadLesson and StartLesson; StartLesson has the package unpacked
 * in the background, and FinishStart reads its config.json and loads the scene. Downloads are
 * shared by lesson id, so several cards can follow one transfer. At most one start exists at a
 * time: calling it off only marks it, and FinishStart alone clears it.
 */
#include "services/StudyManager.h"

#include "core/FileUtil.h"
#include "core/ZipUtil.h"
#include "data/Repositories.h"
#include "net/HttpUtil.h"
#include "platform/Background.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "services/DialogManager.h"
#include "services/ToastManager.h"

void StudyManager::OnCreate()
{
    // A later request would win over the lesson scene, so a start is called off as soon as another scene is asked
    // for, and not only once the scene it began in has gone.
    connect(&Scenes::Instance(), &Scenes::loadRequested, this, &StudyManager::CallOffStart);
    connect(&Scenes::Instance(), &Scenes::unloaded, this, &StudyManager::CallOffStart);
}

void StudyManager::SetLesson(const ::Lesson& lesson)
{
    if (_start && _start->lesson.id != lesson.id)
        CallOffStart();
    _lesson = lesson;
    _thematic.reset();
    _schoolLevel.reset();
    _grade = GradeRepository::Instance().FindOneById(lesson.grade_id);

    bool hasLevel = false;
    int levelId = 0;
    if (_grade && _grade->id != 0) {
        // Text that is no whole number leaves the level unset.
        levelId = _grade->id_school_levels.toInt(&hasLevel);
    } else {
        _thematic = ThematicRepository::Instance().FindOneById(lesson.thematic_id);
        hasLevel = _thematic.has_value();
        levelId = _thematic ? _thematic->school_level : 0;
    }
    if (hasLevel)
        _schoolLevel = SchoolLevelRepository::Instance().FindOneById(levelId);
}

void StudyManager::PlayLesson(const ::Lesson& lesson)
{
    SetLesson(lesson);
    UILessonDialog::Options options;
    options.OnDownload = [this](UILessonDialog* card) { StartRoutine(DownloadLesson(card)); };
    options.OnStart = [this](const ::Lesson& chosen) {
        // Another lesson may have become current while the card was open, and StartLesson unpacks
        // the current one.
        SetLesson(chosen);
        StartLesson();
    };
    const QPointer<UILessonDialog> card = DialogManager::Instance->ShowLesson(lesson, Grade(), options);
    if (card && card->button->isEnabled())
        JoinDownload(*card);
}

bool StudyManager::JoinDownload(UILessonDialog& card)
{
    const auto found = _downloads.find(card.Lesson().id);
    if (found == _downloads.end())
        return false;
    Download& download = found->second;
    download.cards.append(&card);
    card.SetDownloading();
    // A card that joins late shows the last progress at once instead of waiting for the next
    // report.
    if (download.progress)
        card.SetProgress(*download.progress);
    return true;
}

Routine StudyManager::DownloadLesson(QPointer<UILessonDialog> dialog)
{
    if (!dialog || JoinDownload(*dialog))
        co_return;
    const int id = dialog->Lesson().id;
    const ZORUser* user = AppManager::Instance->GetUser();
    const bool fresh = dialog->WantsFreshPackage() || (user && user->role_id == 0);
    // A package already on disk counts as downloaded, unless the card wants a fresh one or the
    // user's role_id is 0.
    if (!fresh && FileUtil::FileExists(dialog->ZipPath())) {
        dialog->SetSuccess();
        co_return;
    }

    // Adding other downloads to a std::map does not move this entry, so the reference stays good
    // across the await and in the progress callback until the erase.
    Download& download = _downloads[id];
    download.cards.append(dialog);
    HttpUtil::SendRequestOptions options;
    options.OnProgress = [&download](float value) {
        download.progress = value;
        // Closed cards have turned into null pointers and must go before the loop calls the rest.
        download.cards.removeAll(nullptr);
        for (UILessonDialog* card : std::as_const(download.cards))
            card->SetProgress(value);
    };
    // A failed transfer leaves nothing of itself behind, and an older package as it was.
    HttpUtil::DownloadWaiter transfer(dialog->Lesson().DownloadUrl(), dialog->ZipPath(), options);
    co_await transfer;

    // Copied because the erase destroys the entry. Erasing before the cards are told lets a retry
    // begin a new transfer instead of joining this finished one.
    const QList<QPointer<UILessonDialog>> cards = download.cards;
    _downloads.erase(id);
    if (transfer.Result.Error)
        Log::Warning(QString("Cannot download lesson %1: %2").arg(id).arg(transfer.Result.Message));
    for (UILessonDialog* card : cards) {
        if (card)
            transfer.Result.Error ? card->SetFailed() : card->SetSuccess();
    }
}

void StudyManager::StartLesson()
{
    if (!_lesson || _start)
        return;
    const UILoadingDialog::ShowOptions notice{
        .Title = "Đang mở bài học", .Description = "Vui lòng đợi trong giây lát..."};
    // Keeps its own copy of the lesson, as the current one may change while the package is
    // unpacked. It must be set before the work begins, since FinishStart dereferences it.
    _start = Start{*_lesson, DialogManager::Instance->ShowLoading({}, notice)};
    Background::Compute<Unpacking>(
        [zipPath = _lesson->ZipPath(), folder = _lesson->ExtractPath()] { return Unpack(zipPath, folder); },
        Owned([this](Unpacking outcome) { FinishStart(outcome); }));
}

StudyManager::Unpacking StudyManager::Unpack(const QString& zipPath, const QString& folder)
{
    try {
        // Clears leftovers of an earlier unpacking, so that files of two packages do not mix.
        FileUtil::DeleteDirectory(folder, true);
        ZipUtil::ExtractZip(zipPath, folder);
        return Unpacking::Done;
    } catch (const ZipError& error) {
        Log::Warning(error.what());
        return error.IsBrokenPackage() ? Unpacking::BrokenPackage
            : error.IsNoRoom()         ? Unpacking::NoRoom
                                       : Unpacking::DiskFailure;
    }
}

StudyManager::Unpacking StudyManager::ReadLessonPlay(const ::Lesson& lesson)
{
    const QString folder = lesson.DataPath();
    try {
        // A file that cannot be read throws and counts as the disk's failure; one that is read but
        // yields no LessonPlay marks the package as broken, which makes FinishStart delete it.
        _lessonPlay = Json::Parse<::LessonPlay>(FileUtil::ReadAllText(folder + "config.json"));
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return Unpacking::DiskFailure;
    }
    if (!_lessonPlay) {
        Log::Warning(QString("Lesson %1 has no readable config.json.").arg(lesson.id));
        return Unpacking::BrokenPackage;
    }
    _lessonPlay->path = folder;
    _lessonPlay->grade_id = GetGradeById(lesson.grade_id);
    return Unpacking::Done;
}

void StudyManager::FinishStart(Unpacking outcome)
{
    // Emptied first, so that the scene load below finds no start to call off.
    const Start start = *std::exchange(_start, std::nullopt);
    if (outcome == Unpacking::Done && !start.calledOff) {
        outcome = ReadLessonPlay(start.lesson);
        if (outcome == Unpacking::Done)
            Scenes::Load("LessonScene");
    }
    if (start.notice)
        start.notice->Dismiss();

    // Only a start that went on to load the scene keeps its folder. A broken package is deleted
    // even when the start was called off, but the toasts are left out then.
    if (outcome != Unpacking::Done || start.calledOff)
        FileUtil::DeleteDirectory(start.lesson.ExtractPath(), true);
    if (outcome == Unpacking::BrokenPackage)
        FileUtil::DeleteFile(start.lesson.ZipPath());
    // Downloading again cannot make room: the package is kept, and would be refused again.
    if (outcome == Unpacking::NoRoom && !start.calledOff)
        ToastManager::Instance->Show(
            "Không đủ dung lượng trống để mở bài học. Hãy giải phóng bộ nhớ của máy rồi thử lại.");
    else if (outcome != Unpacking::Done && !start.calledOff)
        ToastManager::Instance->Show("Không thể mở bài học. Vui lòng tải lại.");
}

void StudyManager::CallOffStart()
{
    if (!_start)
        return;
    // The unpacking runs on, and StartLesson does nothing until FinishStart has cleared the start.
    _start->calledOff = true;
    if (UILoadingDialog* notice = std::exchange(_start->notice, nullptr))
        notice->Dismiss();
}

int StudyManager::GetGradeById(int grade_id, int)
{
    // The server's grades begin at id 18, and its numbering skips one id before 28.
    constexpr int IdOffset = 17, FirstIdAfterGap = 28;
    if (grade_id <= 0)
        return 0;
    // Id 18 gives 18 - 17 = 1, and id 28 gives 28 - 18 = 10.
    return grade_id - (grade_id < FirstIdAfterGap ? IdOffset : IdOffset + 1);
}

void StudyManager::LessonCompleted()
{
    LessonLearned* learned = AppManager::Instance->GetLearnedLesson();
    if (!_lesson || !learned || learned->IsCompletedLesson(_lesson->id))
        return;
    learned->PushCompletedLesson(_lesson->id, true);
    if (ZORUser* user = AppManager::Instance->GetUser()) {
        user->lessons = learned->ToJson();
        // A database that fails must not keep the teacher from going home.
        Guarded([user] { ZORUserRepository::Instance().Update(*user); });
    }
}

void StudyManager::Release()
{
    CallOffStart();
    // A folder that is still being written is deleted when the writing ends.
    if (_lesson && !(_start && _start->lesson.id == _lesson->id))
        FileUtil::DeleteDirectory(_lesson->ExtractPath(), true);
    // Only now, since the folder to delete is asked of the lesson.
    _lesson.reset();
    _lessonPlay.reset();
    AudioManager::Instance->DestroyAllMusicChannels();
}
