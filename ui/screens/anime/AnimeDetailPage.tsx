import { useQuery } from '@tanstack/react-query';
import { useEffect } from 'react';
import { useParams } from 'react-router-dom';
import { animeDetailQuery, relatedTitlesQuery, type AnimeDetail } from '../../adapters/catalogue';
import { setSeenEpisodeCount, useLibrary } from '../../library';
import { AnimeCard } from '../../components/AnimeCard';
import { QueryView } from '../../components/QueryView';
import { Synopsis, TitleHeroPlaceholder } from '../../components/TitleHero';
import { AnimeEpisodes } from './AnimeEpisodes';
import { AnimeHero } from './AnimeHero';
import './anime.css';

export function AnimeDetailPage() {
  const { animeId = '' } = useParams();
  const detail = useQuery(animeDetailQuery(animeId));

  // Looking at the anime is what clears its new-episode badge.
  const episodeCount = detail.data?.episodes.length;
  const detailId = detail.data?.id;
  useEffect(() => {
    if (detailId !== undefined && episodeCount !== undefined) setSeenEpisodeCount(detailId, episodeCount);
  }, [detailId, episodeCount, detail.dataUpdatedAt]);

  return (
    <QueryView query={detail} placeholder={<TitleHeroPlaceholder factLines={2} />}>
      {(data) => <AnimeDetailView detail={data} />}
    </QueryView>
  );
}

function AnimeDetailView({ detail }: { detail: AnimeDetail }) {
  const library = useLibrary();
  const related = useQuery(relatedTitlesQuery(detail.id, detail.title));
  const watched = new Set(library.watchedEpisodeIds);
  const current = library.history.find((entry) => entry.animeId === detail.id)?.episodeId ?? null;

  return (
    <div className="anime-page">
      <AnimeHero detail={detail} library={library} />
      <div className={`detail-body${detail.synopsis.length > 0 ? '' : ' detail-body--single'}`}>
        {detail.synopsis.length > 0 ? <Synopsis paragraphs={detail.synopsis} /> : null}
        <AnimeEpisodes detail={detail} watched={watched} currentId={current} />
      </div>

      {related.data && related.data.length > 0 ? (
        <section className="anime-related">
          <h2 className="section-title">Anime terkait</h2>
          <div className="poster-grid mt-16">
            {related.data.map((anime) => (
              <AnimeCard key={anime.id} anime={anime} />
            ))}
          </div>
        </section>
      ) : null}
    </div>
  );
}
