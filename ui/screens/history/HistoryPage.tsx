import type { LucideIcon } from 'lucide-react';
import { BookOpen, History, Play, SearchX, Trash2 } from 'lucide-react';
import { Fragment, useEffect, useRef, useState, type ReactNode } from 'react';
import {
  episodeNumberOf,
  historyPath,
  mangaPath,
  pagePath,
  readPath,
  watchPath,
  type KindTab,
} from '../../adapters/common';
import {
  clearReadingHistory,
  clearWatchHistory,
  removeHistoryEntry,
  removeReadingEntry,
  useLibrary,
  type HistoryEntry,
  type ProgressEntry,
  type ReadingEntry,
} from '../../library';
import { EmptyState } from '../../components/EmptyState';
import { ProgressStrip } from '../../components/ProgressStrip';
import { relativeTime } from '../../components/display';
import { KindTabs } from '../../components/KindTabs';
import { useKindTab } from '../../components/useKindTab';
import { arrangeTitles, type SortKey } from '../../components/title-list/arrange';
import { ANIME_WORDS, ListControls, MANGA_WORDS } from '../../components/title-list/ListControls';
import { useListView } from '../../components/title-list/listViews';
import { useKnownStatuses } from '../../components/title-list/useKnownStatuses';
import { useAnimeReleaseCounts, useMangaReleaseCounts } from '../../library/release';
import { HistoryRow } from './HistoryRow';
import { clockTime, listedEntries, type EntryFacts } from './libraryViews';
import '../../components/library-page.css';
import './history.css';

const SORTS: readonly SortKey[] = ['opened', 'title', 'added', 'new'];

const NO_MATCH = { icon: SearchX, title: 'Tidak ada judul yang cocok', text: 'Ubah kata pencarian atau saringannya.' };

export function HistoryPage() {
  const library = useLibrary();
  const [tab, setTab] = useKindTab(historyPath);
  const [confirming, setConfirming] = useState(false);
  const [search, setSearch] = useState('');
  const [view, setView] = useListView('history');
  const animeCounts = useAnimeReleaseCounts();
  const mangaCounts = useMangaReleaseCounts();
  const animeStatuses = useKnownStatuses(
    'anime',
    library.history.map((entry) => entry.animeId),
  );
  const mangaStatuses = useKnownStatuses(
    'manga',
    library.reading.map((entry) => entry.mangaId),
  );
  const empty = tab === 'anime' ? library.history.length === 0 : library.reading.length === 0;
  const arranged = <T,>(entries: readonly T[], describe: Parameters<typeof listedEntries<T>>[1], facts: EntryFacts) =>
    arrangeTitles(listedEntries(entries, describe, facts), view, search).map((listed) => listed.entry);

  return (
    <div className="history-page">
      <div className="library-page__head">
        <h1 className="page-title">Riwayat</h1>
        {empty ? null : (
          <ClearControl
            tab={tab}
            confirming={confirming}
            onAsk={() => setConfirming(true)}
            onDone={() => setConfirming(false)}
          />
        )}
      </div>
      <KindTabs
        tab={tab}
        onChange={(next) => {
          setTab(next);
          setConfirming(false);
        }}
      />
      {empty ? null : (
        <ListControls
          view={view}
          onView={setView}
          search={search}
          onSearch={setSearch}
          words={tab === 'anime' ? ANIME_WORDS : MANGA_WORDS}
          sorts={SORTS}
        />
      )}
      {tab === 'anime' ? (
        <AnimeHistory
          entries={arranged(
            library.history,
            (entry) => ({ id: entry.animeId, title: entry.animeTitle, openedAt: entry.watchedAt }),
            {
              added: new Map(library.favorites.map((favorite) => [favorite.animeId, favorite.addedAt])),
              newCounts: animeCounts,
              statuses: animeStatuses,
            },
          )}
          narrowed={!empty}
          progress={library.progress}
        />
      ) : (
        <MangaHistory
          entries={arranged(
            library.reading,
            (entry) => ({ id: entry.mangaId, title: entry.title, openedAt: entry.readAt }),
            {
              added: new Map(library.mangaFavorites.map((favorite) => [favorite.mangaId, favorite.addedAt])),
              newCounts: mangaCounts,
              statuses: mangaStatuses,
            },
          )}
          narrowed={!empty}
        />
      )}
    </div>
  );
}

interface ClearControlProps {
  tab: KindTab;
  confirming: boolean;
  onAsk: () => void;
  onDone: () => void;
}

function ClearControl({ tab, confirming, onAsk, onDone }: ClearControlProps) {
  const ask = useRef<HTMLButtonElement>(null);
  const cancel = useRef<HTMLButtonElement>(null);
  const asked = useRef(false);
  // The question takes the place of the button, so focus moves with it, and back when it goes.
  useEffect(() => {
    if (confirming) cancel.current?.focus();
    else if (asked.current) ask.current?.focus();
    asked.current = confirming;
  }, [confirming]);

  if (!confirming) {
    return (
      <button ref={ask} type="button" className="btn btn-danger btn-sm" onClick={onAsk}>
        <Trash2 size={16} aria-hidden="true" />
        Hapus semua
      </button>
    );
  }
  const question = `Hapus semua riwayat ${tab}?`;
  return (
    <div
      className="history-clear"
      role="group"
      aria-label={question}
      onKeyDown={(event) => {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        onDone();
      }}
    >
      <span className="history-clear__question">{question}</span>
      <button
        type="button"
        className="btn btn-danger btn-sm"
        onClick={() => {
          if (tab === 'anime') clearWatchHistory();
          else clearReadingHistory();
          onDone();
        }}
      >
        Hapus
      </button>
      <button ref={cancel} type="button" className="btn btn-ghost btn-sm" onClick={onDone}>
        Batal
      </button>
    </div>
  );
}

interface HistoryListProps<T> {
  entries: readonly T[];
  keyOf: (entry: T) => string;
  empty: { icon: LucideIcon; title: string; text: string };
  renderRow: (entry: T) => ReactNode;
}

/** The rows of one tab; when a removal takes the focus with it, the row now in its place gets it. */
function HistoryList<T>({ entries, keyOf, empty, renderRow }: HistoryListProps<T>) {
  const list = useRef<HTMLUListElement>(null);
  const focusedRow = useRef(0);
  const shown = useRef(entries.length);
  useEffect(() => {
    const shrank = entries.length < shown.current;
    shown.current = entries.length;
    const focusLost = document.activeElement === null || document.activeElement === document.body;
    if (!shrank || !focusLost || !list.current) return;
    const rows = list.current.children;
    (rows[Math.min(focusedRow.current, rows.length - 1)] as HTMLElement | undefined)?.focus();
  }, [entries.length]);

  if (entries.length === 0) {
    return (
      <EmptyState icon={empty.icon} title={empty.title} className="mt-24">
        {empty.text}
      </EmptyState>
    );
  }
  return (
    <ul
      ref={list}
      className="history-list"
      onFocus={(event) => {
        const rows = [...(list.current?.children ?? [])];
        focusedRow.current = rows.findIndex((row) => row.contains(event.target));
      }}
    >
      {entries.map((entry) => (
        <Fragment key={keyOf(entry)}>{renderRow(entry)}</Fragment>
      ))}
    </ul>
  );
}

function AnimeHistory({
  entries,
  narrowed,
  progress,
}: {
  entries: readonly HistoryEntry[];
  /** The history has entries, but none passes the search and filter. */
  narrowed: boolean;
  progress: Record<string, ProgressEntry>;
}) {
  return (
    <HistoryList
      entries={entries}
      keyOf={(entry) => entry.animeId}
      empty={
        narrowed
          ? NO_MATCH
          : {
              icon: History,
              title: 'Belum ada riwayat anime',
              text: 'Episode yang kamu tonton akan muncul di sini, lengkap dengan posisi terakhirnya.',
            }
      }
      renderRow={(entry) => {
        const saved = progress[entry.episodeId];
        return (
          <HistoryRow
            title={entry.animeTitle}
            posterUrl={entry.posterUrl}
            pageHref={pagePath(entry.animeId)}
            line={`${entry.episodeTitle} · ${relativeTime(entry.watchedAt)}`}
            continueHref={watchPath(entry.episodeId)}
            continueLabel={`Lanjut ${entry.animeTitle} ${entry.episodeTitle}`}
            continueIcon={<Play size={14} fill="currentColor" aria-hidden="true" />}
            onRemove={() => removeHistoryEntry(entry.animeId)}
          >
            <div className="history-row__progress">
              <ProgressStrip
                current={episodeNumberOf(entry.episodeTitle) ?? null}
                progress={saved ?? null}
                className="history-row__strip"
              />
              {saved ? (
                <span className="history-row__clock">
                  {clockTime(saved.position)} / {clockTime(saved.duration)}
                </span>
              ) : null}
            </div>
          </HistoryRow>
        );
      }}
    />
  );
}

function MangaHistory({ entries, narrowed }: { entries: readonly ReadingEntry[]; narrowed: boolean }) {
  return (
    <HistoryList
      entries={entries}
      keyOf={(entry) => entry.mangaId}
      empty={
        narrowed
          ? NO_MATCH
          : {
              icon: BookOpen,
              title: 'Belum ada riwayat komik',
              text: 'Chapter yang kamu baca akan muncul di sini, lengkap dengan halaman terakhirnya.',
            }
      }
      renderRow={(entry) => (
        <HistoryRow
          title={entry.title}
          posterUrl={entry.posterUrl}
          pageHref={mangaPath(entry.mangaId)}
          line={`${entry.chapterTitle} · ${relativeTime(entry.readAt)}`}
          continueHref={readPath(entry.chapterId)}
          continueLabel={`Lanjut ${entry.title} ${entry.chapterTitle}`}
          continueIcon={<BookOpen size={14} aria-hidden="true" />}
          onRemove={() => removeReadingEntry(entry.mangaId)}
        >
          {entry.page > 0 ? <p className="history-row__page">Halaman {entry.page + 1}</p> : null}
        </HistoryRow>
      )}
    />
  );
}
