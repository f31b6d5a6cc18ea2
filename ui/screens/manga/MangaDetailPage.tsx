import { useQuery } from '@tanstack/react-query';
import { BookOpen, Heart } from 'lucide-react';
import { useEffect } from 'react';
import { Link, useParams } from 'react-router-dom';
import { mangaDetailQuery, type MangaDetail } from '../../adapters/catalogue';
import { setSeenChapterCount, toggleMangaFavorite, useLibrary } from '../../library';
import { EpisodeGrid } from '../../components/EpisodeGrid';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { PosterImage } from '../../components/PosterImage';
import { QueryView } from '../../components/QueryView';
import { readPath } from '../../adapters/common';
import { mangaActions, readCount } from './mangaActions';
import './manga.css';

export function MangaDetailPage() {
  const { mangaId = '' } = useParams();
  const detail = useQuery(mangaDetailQuery(mangaId));

  // Seeing the chapter list is what clears a favourite's new-chapter count.
  const chapterCount = detail.data?.chapters.length;
  const detailId = detail.data?.id;
  useEffect(() => {
    if (detailId !== undefined && chapterCount !== undefined) setSeenChapterCount(detailId, chapterCount);
  }, [detailId, chapterCount, detail.dataUpdatedAt]);

  return (
    <QueryView query={detail} placeholder={<DetailPlaceholder />}>
      {(data) => <MangaDetailView detail={data} />}
    </QueryView>
  );
}

function DetailPlaceholder() {
  return (
    <div className="manga-hero" aria-hidden="true">
      <div className="skeleton manga-hero__cover" />
      <div className="manga-placeholder">
        <div className="skeleton" style={{ height: 32, width: '66%' }} />
        <div className="skeleton" style={{ height: 16, width: '33%' }} />
        <div className="manga-placeholder__buttons">
          <div className="skeleton" style={{ height: 40, width: 144 }} />
          <div className="skeleton" style={{ height: 40, width: 160 }} />
        </div>
      </div>
    </div>
  );
}

function MangaDetailView({ detail }: { detail: MangaDetail }) {
  const library = useLibrary();
  const { continueWith, newest } = mangaActions(detail.id, detail.chapters, library);
  const readIds = new Set(library.readChapterIds);
  const isFavorite = library.mangaFavorites.some((favorite) => favorite.mangaId === detail.id);
  const current = library.reading.find((entry) => entry.mangaId === detail.id)?.chapterId ?? null;
  const facts = [detail.type, detail.status, detail.author].filter((fact): fact is string => Boolean(fact));
  const total = detail.chapters.length;

  return (
    <div className="manga-detail">
      <HeroBackdrop src={detail.posterUrl}>
        <div className="manga-hero">
          <PosterImage src={detail.posterUrl} title={detail.title} className="manga-hero__cover" />
          <div className="manga-hero__text">
            <h1 className="manga-hero__title">{detail.title}</h1>
            {detail.altTitle ? <p className="manga-hero__alt">{detail.altTitle}</p> : null}
            {facts.length > 0 ? (
              <p className="manga-hero__facts">
                {facts.map((fact) => (
                  <span key={fact}>{fact}</span>
                ))}
              </p>
            ) : null}
            {detail.readingDirection ? (
              <p className="manga-hero__direction">Arah baca: {detail.readingDirection}</p>
            ) : null}
            {detail.genres.length > 0 ? (
              <ul aria-label="Genre" className="manga-hero__genres">
                {detail.genres.map((genre) => (
                  <li key={genre}>{genre}</li>
                ))}
              </ul>
            ) : null}
            <div className="manga-hero__actions">
              {continueWith ? (
                <Link to={readPath(continueWith.chapterId)} className="btn btn-primary">
                  <BookOpen size={16} aria-hidden="true" /> {continueWith.label}
                </Link>
              ) : null}
              {newest ? (
                <Link to={readPath(newest.chapterId)} className="btn btn-secondary">
                  {newest.label}
                </Link>
              ) : null}
              <button
                type="button"
                className={`btn btn-secondary${isFavorite ? ' is-favorite' : ''}`}
                aria-pressed={isFavorite}
                onClick={() => toggleMangaFavorite(detail.id, detail.title, detail.posterUrl, total, null)}
              >
                <Heart size={16} fill={isFavorite ? 'currentColor' : 'none'} aria-hidden="true" />
                {isFavorite ? 'Favorit' : 'Tambah ke Favorit'}
              </button>
            </div>
          </div>
        </div>
      </HeroBackdrop>

      <div className={`manga-body${detail.synopsis ? '' : ' manga-body--single'}`}>
        {detail.synopsis ? (
          <section>
            <h2 className="section-title">Sinopsis</h2>
            <p className="manga-synopsis">{detail.synopsis}</p>
          </section>
        ) : null}
        <section>
          <div className="manga-chapters__head">
            <h2 className="section-title">Daftar chapter</h2>
            {total > 0 ? (
              <span className="manga-chapters__count">{`${readCount(detail.chapters, readIds)} dari ${total} dibaca`}</span>
            ) : null}
          </div>
          <div className="mt-16">
            {total === 0 ? (
              <p className="manga-chapters__empty">Belum ada chapter.</p>
            ) : (
              <EpisodeGrid episodes={detail.chapters} watched={readIds} currentId={current} type="chapter" />
            )}
          </div>
        </section>
      </div>
    </div>
  );
}
