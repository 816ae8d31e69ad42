// The drafts of a class: up to 200 students, each with a number, a name and
// the draft of their remark; the student being written; the class's
// character limit; and which sentences stand in more than one draft.
//
// Held in memory only. Whether the drafts changed since they were last
// written to a file is kept so that ending the program can ask first.
#pragma once

#include "DraftText.h"
#include "SentenceIndex.h"
#include "Student.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class ClassDrafts
{
public:
    static constexpr int kMaxStudents = 200;
    static constexpr int kMinLimit = 20;
    static constexpr int kMaxLimit = 1000;
    static constexpr int kDefaultLimit = 200;

    // A part of a draft that another student's draft holds too.
    struct Range
    {
        std::size_t start = 0;
        std::size_t length = 0;
        bool operator==(const Range &) const = default;
    };

    int Count() const { return static_cast<int>(m_entries.size()); }
    const Student &At(int index) const { return m_entries.at(Index(index)).student; }
    std::vector<Student> Students() const;

    // The student being written, -1 for none (an empty class).
    int Current() const { return m_current; }
    void SetCurrent(int index);

    // Adds a student after the last, numbered one more than the last number
    // (or by their place when that is no number), and makes them current;
    // false when the class is full.
    bool Add(std::u16string name = {});
    // One student per non-blank line, spaces around each name left out;
    // stops when the class is full; the first of them is chosen. Returns
    // how many were added.
    int AddNames(std::u16string_view lines);
    void Remove(int index);
    // The class read from a file: nothing to save until the next change.
    void Replace(std::vector<Student> students);

    void SetNumber(int index, std::u16string number);
    void SetName(int index, std::u16string name);
    void SetDraft(int index, std::u16string draft);
    // The remark with the student's name filled in, on a line of its own.
    void AppendRemark(int index, std::u16string_view remark);

    int Limit() const { return m_limit; }
    // Clamped into kMinLimit to kMaxLimit.
    void SetLimit(int limit);

    // Whether ending now would lose a non-empty draft that changed since
    // the last MarkSaved.
    bool NeedsSaving() const;
    void MarkSaved() { m_changed = false; }
    bool HasDrafts() const;

    // How many students' drafts hold the remark, their names put back.
    int DraftsHolding(std::u16string_view remark) const;
    // The sentences of a student's draft that another student's draft holds.
    std::vector<Range> SharedSentences(int index) const;
    bool SharesSentence(int index) const;

private:
    struct Entry
    {
        Student student;
        // The draft with the name put back to the mark.
        std::u16string plain;
        std::vector<std::u16string> sentences;
    };

    std::size_t Index(int index) const { return static_cast<std::size_t>(index); }
    bool Valid(int index) const { return index >= 0 && index < Count(); }
    // The plain draft and the sentences anew, after the draft or name changed.
    void Reindex(Entry &entry);
    std::u16string NextNumber() const;

    std::vector<Entry> m_entries;
    SentenceIndex m_index;
    int m_current = -1;
    int m_limit = kDefaultLimit;
    bool m_changed = false;
};

} // namespace tavik
