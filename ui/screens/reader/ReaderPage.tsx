import { useQuery } from '@tanstack/react-query';
import { ChevronRight } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { Link, useParams } from 'react-router-dom';
import { mangaChapterQuery, mangaDetailQuery, type ChapterPages, type MangaDetail } from '../../adapters/catalogue';
import { recordChapterRead, setSeenChapterCount } from '../../library';
import { QueryView } from '../../components/QueryView';
import { mangaPath, readPath } from '../../adapters/common';
import { ChapterNav } from './ChapterNav';
import { PageImage } from './PageImage';
import { ChapterPlaceholder } from './ReaderPlaceholder';
import { chapterNeighbours } from './readerRules';
import { usePrefetchNext } from './usePrefetchNext';
import { useReaderKeys } from './useReaderKeys';
import { useReadingPosition } from './useReadingPosition';
import { useUnlockedZoom } from './useUnlockedZoom';
import './reader.css';

export function ReaderPage() {
  const { chapterId = '' } = useParams();
  useUnlockedZoom();
  const chapter = useQuery(mangaChapterQuery(chapterId));
  const detail = useQuery(mangaDetailQuery(chapter.data?.mangaId));

  return (
    <div className="reader">
      <QueryView query={chapter} placeholder={<ChapterPlaceholder />}>
        {(pages) => <Chapter chapterId={chapterId} pages={pages} manga={detail.data ?? null} />}
      </QueryView>
    </div>
  );
}

interface ChapterProps {
  chapterId: string;
  pages: ChapterPages;
  /** Null until the manga's details arrive, or when they fail. */
  manga: MangaDetail | null;
}

function Chapter({ chapterId, pages, manga }: ChapterProps) {
  const strip = useRef<HTMLDivElement>(null);
  const chapters = manga?.chapters ?? [];
  const { older, newer, listed } = chapterNeighbours(chapters, chapterId);
  const title = chapters.find((entry) => entry.id === chapterId)?.title ?? pages.title;

  // Reading is recorded only once the manga is known; it names the entry in the reading list.
  useEffect(() => {
    if (!manga) return;
    recordChapterRead(manga.id, manga.title, manga.posterUrl, chapterId, title);
    setSeenChapterCount(manga.id, manga.chapters.length);
  }, [manga, chapterId, title, pages]);

  useReadingPosition(strip, chapterId, true, manga !== null);
  useReaderKeys(strip, older, newer);
  usePrefetchNext(strip, newer?.id ?? null);

  const nav = <ChapterNav older={older} newer={newer} mangaId={manga?.id ?? null} />;
  return (
    <>
      <header className="reader__head">
        <div>
          {manga ? (
            <Link to={mangaPath(manga.id)} className="link-quiet">
              {manga.title}
            </Link>
          ) : null}
          <h1 className="page-title">{title}</h1>
        </div>
        {nav}
      </header>
      <div ref={strip} className="reader__strip">
        {pages.images.map((src, index) => (
          <PageImage key={src + index} src={src} fallback={pages.imageFallbacks[index] ?? null} index={index} />
        ))}
      </div>
      <footer className="reader__foot">
        {newer ? (
          <Link to={readPath(newer.id)} className="btn btn-primary reader__next">
            Lanjut ke {newer.title} <ChevronRight size={18} aria-hidden="true" />
          </Link>
        ) : manga && listed && chapters[0]?.id === chapterId ? (
          <p className="reader__newest">Ini chapter terbaru.</p>
        ) : null}
        {nav}
      </footer>
    </>
  );
}
