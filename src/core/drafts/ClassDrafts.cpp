/*
 * Holds a class's students with their drafts, the current student, a change flag and a sentence
 * index shared by all drafts. Setting a name or draft goes through Reindex, which swaps the
 * entry's old sentence keys out of the index and its new ones in, and refreshes the plain text
 * that DraftsHolding searches. Remove and Replace take keys out of the index or clear it.
 * SharedSentences and SharesSentence count through that index how many students hold a sentence.
 * Setters ignore an invalid index or an unchanged value, so m_changed follows real changes only.
 */
#include "ClassDrafts.h"

#include <algorithm>
#include <charconv>

namespace tavik {

namespace {

bool IsBlank(char16_t c)
{
    // The ideographic space and '\r' count as blanks, so full-width padding and CRLF line ends are
    // trimmed too.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'　';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<Student> ClassDrafts::Students() const
{
    std::vector<Student> students;
    students.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        students.push_back(entry.student);
    return students;
}

void ClassDrafts::SetCurrent(int index)
{
    // An invalid index leaves the current student as it was.
    if (Valid(index))
        m_current = index;
}

std::u16string ClassDrafts::NextNumber() const
{
    // One more than the last number; the place in the list when the last
    // is no number (or there is none).
    int next = Count() + 1;
    if (!m_entries.empty()) {
        const std::u16string &last = m_entries.back().student.number;
        std::string ascii;
        for (char16_t c : last)
            ascii += c >= u'0' && c <= u'9' ? static_cast<char>(c) : 'x';
        int value = 0;
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        // Example: a last number of "12" gives "13", while "12a" stops at 'x', fails the end check
        // and falls back to the count plus one. An empty number falls back too.
        if (!ascii.empty() && error == std::errc() && end == ascii.data() + ascii.size())
            next = value + 1;
    }
    const std::string digits = std::to_string(next);
    return {digits.begin(), digits.end()};
}

bool ClassDrafts::Add(std::u16string name)
{
    // At kMaxStudents the add fails and nothing changes.
    if (Count() >= kMaxStudents)
        return false;
    Entry entry;
    entry.student.number = NextNumber();
    entry.student.name = std::move(name);
    m_entries.push_back(std::move(entry));
    // The new student becomes the current one.
    m_current = Count() - 1;
    return true;
}

int ClassDrafts::AddNames(std::u16string_view lines)
{
    const int first = Count();
    int added = 0;
    while (!lines.empty()) {
        const std::size_t end = lines.find(u'\n');
        // Each line runs up to '\n', and a final line without one is taken whole; trimmed blank
        // lines are skipped and not counted.
        const std::u16string_view line = Trimmed(lines.substr(0, end));
        lines.remove_prefix(end == std::u16string_view::npos ? lines.size() : end + 1);
        if (line.empty())
            continue;
        // Once the class is full the remaining lines are dropped, and `added` counts only those
        // added.
        if (!Add(std::u16string(line)))
            break;
        ++added;
    }
    // The teacher goes on from the first name of the list.
    if (added > 0)
        m_current = first;
    return added;
}

void ClassDrafts::Remove(int index)
{
    if (!Valid(index))
        return;
    Entry &entry = m_entries[Index(index)];
    // The keys leave the shared index before the entry is erased, so the other students' counts
    // stay right.
    m_index.Remove(entry.sentences);
    // Removing a student with an empty draft is not counted as a change.
    m_changed = m_changed || !entry.student.draft.empty();
    m_entries.erase(m_entries.begin() + index);
    // Example: with current 3, removing 1 makes it 2. Removing the current student at 1 keeps 1,
    // now the next student. Removing the current last student moves current to the new last.
    if (m_entries.empty())
        m_current = -1;
    else if (m_current >= Count() || m_current > index)
        m_current = std::max(0, m_current - 1);
}

void ClassDrafts::Replace(std::vector<Student> students)
{
    m_entries.clear();
    m_index.Clear();
    for (Student &student : students) {
        // Students beyond kMaxStudents are dropped.
        if (Count() >= kMaxStudents)
            break;
        Entry entry;
        entry.student = std::move(student);
        Reindex(entry);
        m_entries.push_back(std::move(entry));
    }
    m_current = m_entries.empty() ? -1 : 0;
    // A list just loaded counts as unchanged.
    m_changed = false;
}

void ClassDrafts::SetNumber(int index, std::u16string number)
{
    // The number takes no part in the sentence keys, so no Reindex is needed.
    if (!Valid(index) || At(index).number == number)
        return;
    m_entries[Index(index)].student.number = std::move(number);
    m_changed = true;
}

void ClassDrafts::SetName(int index, std::u16string name)
{
    if (!Valid(index) || At(index).name == name)
        return;
    Entry &entry = m_entries[Index(index)];
    entry.student.name = std::move(name);
    // The keys are built with the name, so a new name reindexes as a new draft does.
    Reindex(entry);
    m_changed = true;
}

void ClassDrafts::SetDraft(int index, std::u16string draft)
{
    if (!Valid(index) || At(index).draft == draft)
        return;
    Entry &entry = m_entries[Index(index)];
    entry.student.draft = std::move(draft);
    Reindex(entry);
    m_changed = true;
}

void ClassDrafts::AppendRemark(int index, std::u16string_view remark)
{
    if (!Valid(index))
        return;
    const Student &student = At(index);
    std::u16string draft = student.draft;
    // The remark starts on a line of its own unless the draft is empty or already ends with a
    // newline.
    if (!draft.empty() && draft.back() != u'\n')
        draft += u'\n';
    draft += DraftText::FillName(remark, student.name);
    // Going through SetDraft keeps the index, the plain text and the change flag in step.
    SetDraft(index, std::move(draft));
}

void ClassDrafts::Reindex(Entry &entry)
{
    // Without removing the old keys first, the student's previous sentences would still count as
    // held.
    m_index.Remove(entry.sentences);
    const Student &student = entry.student;
    // With no name the draft is searched as it is.
    entry.plain =
        student.name.empty() ? student.draft : DraftText::PutBackName(student.draft, student.name);
    std::vector<std::u16string> keys;
    for (DraftText::Sentence &sentence : DraftText::Sentences(student.draft, student.name))
        keys.push_back(std::move(sentence.key));
    // Duplicate keys within one draft are merged, so a sentence repeated in one draft counts this
    // student once.
    entry.sentences = SentenceIndex::Distinct(std::move(keys));
    m_index.Add(entry.sentences);
}

void ClassDrafts::SetLimit(int limit)
{
    // Example: a limit below kMinLimit becomes kMinLimit.
    m_limit = std::clamp(limit, kMinLimit, kMaxLimit);
}

bool ClassDrafts::HasDrafts() const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry &entry) { return !entry.student.draft.empty(); });
}

bool ClassDrafts::NeedsSaving() const
{
    // Without any draft there is nothing to save, whatever changed.
    return m_changed && HasDrafts();
}

int ClassDrafts::DraftsHolding(std::u16string_view remark) const
{
    // An empty remark counts 0; otherwise find would match every draft.
    if (remark.empty())
        return 0;
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [remark](const Entry &entry) {
            // Students are counted, not occurrences: a remark twice in one draft counts 1.
            return entry.plain.find(remark) != std::u16string::npos;
        }));
}

std::vector<ClassDrafts::Range> ClassDrafts::SharedSentences(int index) const
{
    std::vector<Range> shared;
    if (!Valid(index))
        return shared;
    const Student &student = At(index);
    // This student's own draft holds each of its sentences once in the index.
    for (const DraftText::Sentence &sentence : DraftText::Sentences(student.draft, student.name)) {
        // This student counts once, so more than 1 means another student's draft holds the same
        // sentence.
        if (m_index.Students(sentence.key) > 1)
            shared.push_back({sentence.start, sentence.length});
    }
    return shared;
}

bool ClassDrafts::SharesSentence(int index) const
{
    if (!Valid(index))
        return false;
    const std::vector<std::u16string> &keys = m_entries[Index(index)].sentences;
    // The same test over the stored keys, without splitting the draft again.
    return std::any_of(keys.begin(), keys.end(),
                       [this](const std::u16string &key) { return m_index.Students(key) > 1; });
}

} // namespace tavik
