import type { AnimeDetail } from '../../adapters/catalogue';
import { EpisodeGrid } from '../../components/EpisodeGrid';
import { watchedCount } from './animeFacts';

interface AnimeEpisodesProps {
  detail: AnimeDetail;
  watched: ReadonlySet<string>;
  /** The episode the history left off at. */
  currentId: string | null;
}

/** The episode list with how much of it the user has watched. */
export function AnimeEpisodes({ detail, watched, currentId }: AnimeEpisodesProps) {
  const count = watchedCount(detail, watched);
  const total = detail.episodes.length;
  return (
    <section className="anime-episodes">
      <div className="detail-list__head">
        <h2 className="section-title">Daftar episode</h2>
        {total > 0 ? <span className="detail-list__count">{`${count} dari ${total} ditonton`}</span> : null}
      </div>
      {total > 0 ? (
        <div
          role="progressbar"
          aria-label="Episode ditonton"
          aria-valuemin={0}
          aria-valuemax={total}
          aria-valuenow={count}
          className="anime-episodes__bar"
        >
          <span style={{ width: `${(count / total) * 100}%` }} />
        </div>
      ) : null}
      <div className="mt-16">
        {total === 0 ? (
          <p className="detail-list__empty">Belum ada episode.</p>
        ) : (
          <EpisodeGrid episodes={detail.episodes} watched={watched} currentId={currentId} />
        )}
      </div>
    </section>
  );
}
