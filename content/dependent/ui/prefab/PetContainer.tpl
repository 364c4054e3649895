{
 "name": "PetContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 600,
   "height": 700
  }
 ],
 "children": [
  {
   "name": "PetTexture",
   "components": [
    {
     "type": "UITexture",
     "width": 512,
     "height": 512
    },
    {
     "type": "UICollider"
    }
   ]
  },
  {
   "name": "TopContainer",
   "children": [
    {
     "name": "StarContainer",
     "position": [
      0,
      300,
      0
     ],
     "children": [
      {
       "name": "StarSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 30,
         "depth": 3,
         "atlas": "UI17Atlas"
        }
       ]
      },
      {
       "name": "RankSprite",
       "position": [
        -100,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 30,
         "depth": 3,
         "atlas": "UI17Atlas"
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      0,
      260,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 36,
       "fontSize": 28,
       "depth": 3
      }
     ]
    },
    {
     "name": "LvLabel",
     "position": [
      -200,
      220,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 30,
       "fontSize": 22,
       "depth": 3,
       "text": "Lv"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 22,
         "depth": 3
        }
       ]
      }
     ]
    },
    {
     "name": "FightLabel",
     "position": [
      100,
      220,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 30,
       "fontSize": 22,
       "depth": 3
      }
     ],
     "children": [
      {
       "name": "Num",
       "position": [
        100,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 22,
         "depth": 3
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
