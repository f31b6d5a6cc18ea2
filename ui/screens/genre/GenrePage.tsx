import { useQuery } from '@tanstack/react-query';
import { useParams, useSearchParams } from 'react-router-dom';
import { genrePageQuery, genresQuery } from '../../adapters/catalogue';
import { AnimeCard } from '../../components/AnimeCard';
import { PagedGrid } from '../../components/PagedGrid';
import { pageOf, pageQuery } from './pageParam';
import './genre.css';

export function GenrePage() {
  const { genreId = '' } = useParams();
  const [params, setParams] = useSearchParams();
  const page = pageOf(params);
  const list = useQuery(genrePageQuery(genreId, page));
  const genres = useQuery(genresQuery());
  const title = genres.data?.find((genre) => genre.id === genreId)?.title ?? genreId;

  return (
    <div className="genre-page">
      <h1 className="page-title">
        <span className="genre-page__kind">Genre</span> {title}
      </h1>
      {/* Each turn is a history entry of its own, so going back returns to the page before. */}
      <PagedGrid
        query={list}
        page={page}
        onPageChange={(next) => setParams(pageQuery(next))}
        renderItem={(anime) => <AnimeCard anime={anime} />}
      />
    </div>
  );
}
