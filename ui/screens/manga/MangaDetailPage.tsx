import { useQuery } from '@tanstack/react-query';
import { BookOpen } from 'lucide-react';
import { useEffect } from 'react';
import { Link, useParams } from 'react-router-dom';
import { mangaDetailQuery, type MangaDetail } from '../../adapters/catalogue';
import { setSeenChapterCount, toggleMangaFavorite, useLibrary } from '../../library';
import { EpisodeGrid } from '../../components/EpisodeGrid';
import { HeroBackdrop } from '../../components/HeroBackdrop';
import { FavoriteButton } from '../../components/FavoriteButton';
import { QueryView } from '../../components/QueryView';
import { Synopsis, TitleHero, TitleHeroPlaceholder } from '../../components/TitleHero';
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
    <QueryView query={detail} placeholder={<TitleHeroPlaceholder />}>
      {(data) => <MangaDetailView detail={data} />}
    </QueryView>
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
        <TitleHero title={detail.title} posterUrl={detail.posterUrl}>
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
          <div className="title-hero__actions">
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
            <FavoriteButton
              isFavorite={isFavorite}
              onToggle={() => toggleMangaFavorite(detail.id, detail.title, detail.posterUrl, total, null)}
            />
          </div>
        </TitleHero>
      </HeroBackdrop>

      <div className={`detail-body${detail.synopsis ? '' : ' detail-body--single'}`}>
        {detail.synopsis ? <Synopsis paragraphs={[detail.synopsis]} /> : null}
        <section>
          <div className="detail-list__head">
            <h2 className="section-title">Daftar chapter</h2>
            {total > 0 ? (
              <span className="detail-list__count">{`${readCount(detail.chapters, readIds)} dari ${total} dibaca`}</span>
            ) : null}
          </div>
          <div className="mt-16">
            {total === 0 ? (
              <p className="detail-list__empty">Belum ada chapter.</p>
            ) : (
              <EpisodeGrid episodes={detail.chapters} watched={readIds} currentId={current} type="chapter" />
            )}
          </div>
        </section>
      </div>
    </div>
  );
}
