import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { mangaListQuery } from '../../adapters/catalogue';
import { ChoiceChips, type Choice } from '../../components/ChoiceChips';
import { MangaCard } from '../../components/MangaCard';
import { PagedGrid } from '../../components/PagedGrid';
import { TitledSection } from '../../components/TitledSection';

const CATEGORIES: readonly Choice<string>[] = [
  { value: 'latest', label: 'Terbaru' },
  { value: 'popular', label: 'Populer' },
  { value: 'manhwa', label: 'Manhwa' },
  { value: 'manhua', label: 'Manhua' },
];

export function MangaBrowseSection() {
  const [kind, setKind] = useState('latest');
  const [page, setPage] = useState(1);
  const list = useQuery(mangaListQuery(kind, page));

  return (
    <TitledSection title="Jelajahi">
      <ChoiceChips
        choices={CATEGORIES}
        chosen={kind}
        onChoose={(choice) => {
          setKind(choice);
          setPage(1);
        }}
        label="Daftar komik"
        className="scroll-row mt-16"
      />
      <PagedGrid
        query={list}
        page={page}
        onPageChange={setPage}
        renderItem={(manga) => <MangaCard manga={manga} />}
        emptyTitle="Tidak ada komik yang ditemukan."
      />
    </TitledSection>
  );
}
