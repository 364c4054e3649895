{
 "name": "PetDetailInfoContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 400,
   "height": 260
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "DetailInfo1",
     "position": [
      0,
      90,
      0
     ],
     "children": [
      {
       "name": "Value",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "DetailInfo2",
     "position": [
      0,
      30,
      0
     ],
     "children": [
      {
       "name": "AttrSprite1",
       "position": [
        -60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "PetAttr1",
         "width": 90,
         "height": 36
        }
       ],
       "children": [
        {
         "name": "AttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "AttrSprite2",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "PetAttr1",
         "width": 90,
         "height": 36
        }
       ],
       "children": [
        {
         "name": "AttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DetailInfo3",
     "position": [
      0,
      -30,
      0
     ],
     "children": [
      {
       "name": "Value",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "DetailInfo4",
     "position": [
      0,
      -90,
      0
     ],
     "children": [
      {
       "name": "Value",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
