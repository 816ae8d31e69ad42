# The three pages and the subject panels.
target_sources(tavik_ui PRIVATE
    subject/DlgTabKyoka.cpp
    subject/DlgKyokaPanel.cpp
    subject/DlgKyokaKokugo.cpp
    subject/DlgKyokaSugaku.cpp
    subject/DlgKyokaRika.cpp
    subject/DlgKyokaShakai.cpp
    subject/DlgKyokaEng.cpp
    overall/DlgTabTsuchi.cpp
    record/DlgTabShido.cpp)
