import { useQuery } from '@tanstack/react-query';
import { ChevronRight } from 'lucide-react';
import { useEffect } from 'react';
import { Link, useParams } from 'react-router-dom';
import { mangaChapterQuery, mangaDetailQuery, type ChapterPages, type MangaDetail } from '../../adapters/catalogue';
import { recordChapterRead, setSeenChapterCount } from '../../library';
import { setTitleReadingMode, useReadingModes } from '../../library/reading-modes';
import { ChoiceChips } from '../../components/ChoiceChips';
import { QueryView } from '../../components/QueryView';
import { mangaPath, readPath } from '../../adapters/common';
import { ChapterNav } from './ChapterNav';
import { PagedPages } from './PagedPages';
import { StripPages } from './StripPages';
import { chapterNeighbours } from './readerRules';
import { readingModeOf } from './readingMode';
import { TITLE_MODE_CHOICES } from './readingModeTexts';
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
        {(pages) =>
          // The mode comes from the manga's type: waiting for it spares a strip turning into pages.
          detail.isLoading ? (
            <ChapterPlaceholder />
          ) : (
            <Chapter key={chapterId} chapterId={chapterId} pages={pages} manga={detail.data ?? null} />
          )
        }
      </QueryView>
    </div>
  );
}

function ChapterPlaceholder() {
  return (
    <div aria-hidden="true">
      <div className="skeleton reader__title-bar" />
      <div className="skeleton reader__strip-block" />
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
  const modes = useReadingModes();
  const mode = readingModeOf(manga ? modes.titles[manga.id] : undefined, modes.default, manga?.type ?? null);
  const chapters = manga?.chapters ?? [];
  const { older, newer, listed } = chapterNeighbours(chapters, chapterId);
  const title = chapters.find((entry) => entry.id === chapterId)?.title ?? pages.title;

  // Reading is recorded only once the manga is known; it names the entry in the reading list.
  useEffect(() => {
    if (!manga) return;
    recordChapterRead(manga.id, manga.title, manga.posterUrl, chapterId, title);
    setSeenChapterCount(manga.id, manga.chapters.length);
  }, [manga, chapterId, title, pages]);

  // What either layout of the pages needs; the position is saved only for a chapter in the reading list.
  const shown = { chapterId, pages, title, saving: manga !== null, older, newer };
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
      {manga ? (
        <ChoiceChips
          choices={TITLE_MODE_CHOICES}
          chosen={mode}
          onChoose={(chosen) => setTitleReadingMode(manga.id, chosen)}
          kind="setting"
          label="Mode baca"
          className="reader__modes"
        />
      ) : null}
      {mode === 'strip' ? <StripPages {...shown} /> : <PagedPages {...shown} mode={mode} />}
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
