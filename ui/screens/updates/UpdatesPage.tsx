import { BellDot, BookOpen, Check, Play } from 'lucide-react';
import { useState } from 'react';
import { Link } from 'react-router-dom';
import { readPath, watchPath } from '../../adapters/common';
import { useLibrary } from '../../library';
import { entryKey, markFeedSeen, shownEntries, useFeed, type FeedEntry } from '../../library/feed';
import { favoritesOf } from '../../library/kinds';
import { EmptyState } from '../../components/EmptyState';
import { PosterImage } from '../../components/PosterImage';
import { relativeTime } from '../../components/display';
import '../../components/library-page.css';
import './updates.css';

/** The watch page or the reader, straight at the new episode or chapter. */
const pathOf = (entry: FeedEntry) => (entry.kind === 'anime' ? watchPath(entry.unitId) : readPath(entry.unitId));

export function UpdatesPage() {
  const library = useLibrary();
  // The 30 days are counted from the page's opening; an entry turning 30 meanwhile stays until then.
  const [openedAt] = useState(Date.now);
  const entries = shownEntries(useFeed(), openedAt);
  const posters = new Map(
    (['anime', 'manga'] as const).flatMap((kind) =>
      favoritesOf(library, kind).map((favorite) => [`${kind}:${favorite.id}`, favorite.posterUrl] as const),
    ),
  );

  return (
    <div className="updates-page">
      <div className="library-page__head">
        <h1 className="page-title">Pembaruan</h1>
        {entries.length > 0 ? (
          <button type="button" className="btn btn-ghost btn-sm" onClick={() => markFeedSeen(entries.map(entryKey))}>
            <Check size={16} aria-hidden="true" />
            Tandai semua sudah dilihat
          </button>
        ) : null}
      </div>
      {entries.length === 0 ? (
        <EmptyState icon={BellDot} title="Belum ada pembaruan" className="mt-24">
          Episode dan chapter baru dari favoritmu muncul di sini selama 30 hari.
        </EmptyState>
      ) : (
        <ul className="updates-list" aria-label="Pembaruan favorit">
          {entries.map((entry) => (
            <li key={entryKey(entry)} className="updates-row panel">
              <Link to={pathOf(entry)} className="updates-row__open">
                <span className="updates-row__poster" aria-hidden="true">
                  <PosterImage
                    src={posters.get(`${entry.kind}:${entry.titleId}`) ?? null}
                    title={entry.title}
                    decorative
                  />
                </span>
                <span className="updates-row__text">
                  <span className="updates-row__title">{entry.title}</span>
                  <span className="updates-row__line">
                    {entry.kind === 'anime' ? (
                      <Play size={12} fill="currentColor" aria-hidden="true" />
                    ) : (
                      <BookOpen size={12} aria-hidden="true" />
                    )}
                    {entry.unitTitle} · {relativeTime(entry.foundAt)}
                  </span>
                </span>
              </Link>
              <button
                type="button"
                className="btn btn-ghost btn-sm updates-row__seen"
                aria-label={`Tandai sudah dilihat: ${entry.title} ${entry.unitTitle}`}
                title="Tandai sudah dilihat"
                onClick={() => markFeedSeen([entryKey(entry)])}
              >
                <Check size={16} aria-hidden="true" />
                <span className="updates-row__seen-text">Tandai sudah dilihat</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
