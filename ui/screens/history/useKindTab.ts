import { useSearchParams } from 'react-router-dom';
import { tabOf, tabQuery, type KindTab } from './libraryViews';

/** The page's tab, kept in the address; switching replaces the history entry instead of adding one. */
export function useKindTab(): [KindTab, (tab: KindTab) => void] {
  const [params, setParams] = useSearchParams();
  return [tabOf(params), (tab) => setParams(tabQuery(tab), { replace: true })];
}
