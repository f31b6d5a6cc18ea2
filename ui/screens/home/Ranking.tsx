import { useQueries, useQuery } from '@tanstack/react-query';
import { Star } from 'lucide-react';
import { Link } from 'react-router-dom';
import { pagePath, type AnimeListItem } from '../../adapters/common';
import { animeDetailQuery, homeQuery } from '../../adapters/catalogue';
import { GridSkeleton } from '../../components/GridSkeleton';
import { PosterImage } from '../../components/PosterImage';
import { QueryView } from '../../components/QueryView';
import { RANKING_SIZE, scoreValue, topScored } from './ranking';

export function Ranking() {
  const home = useQuery(homeQuery());
  return (
    <QueryView query={home} placeholder={<GridSkeleton count={RANKING_SIZE} className="mt-16" />} errorClassName="">
      {(lists) => <RankingOf anime={[...lists.ongoing, ...lists.completed]} />}
    </QueryView>
  );
}

function RankingOf({ anime }: { anime: AnimeListItem[] }) {
  const details = useQueries({ queries: anime.map((item) => animeDetailQuery(item.id)) });
  const loading = details.some((detail) => detail.isLoading);
  const scored = anime.map((item, index) => ({ item, score: scoreValue(details[index]?.data?.score) }));
  const ranked = topScored(scored, (entry) => entry.score).map(({ item: { item }, score, rank }) => ({
    item,
    score,
    rank,
  }));

  if (loading) {
    return (
      <section className="ranking" aria-hidden="true">
        <ol className="poster-grid ranking__list">
          {Array.from({ length: RANKING_SIZE }, (_, index) => (
            <li key={index} className="ranking__card">
              <div className="skeleton ranking__placeholder" />
              <div className="skeleton ranking__bar" />
            </li>
          ))}
        </ol>
      </section>
    );
  }
  if (ranked.length === 0) return null;

  return (
    <section className="ranking" aria-labelledby="ranking-title">
      <h2 id="ranking-title" className="section-title">
        Top 10 anime baru
      </h2>
      <p className="ranking__lead">Skor tertinggi dari anime yang sedang tayang dan baru selesai.</p>
      <ol className="poster-grid ranking__list">
        {ranked.map(({ item, score, rank }) => (
          <li key={item.id} className="ranking__card">
            <Link to={pagePath(item.id)} className="ranking__link poster-lift">
              <div className="ranking__poster">
                <PosterImage src={item.posterUrl} title={item.title} decorative />
                <span className="ranking__shade" aria-hidden="true">
                  <span className="ranking__rank">{rank}</span>
                </span>
                <span className="ranking__score">
                  <Star size={12} fill="#f7c531" color="#f7c531" aria-hidden="true" />
                  {score.toFixed(2)}
                </span>
              </div>
              <p className="anime-card__title ranking__title">
                <span className="visually-hidden">{`Peringkat ${rank}: `}</span>
                {item.title}
              </p>
            </Link>
          </li>
        ))}
      </ol>
    </section>
  );
}
